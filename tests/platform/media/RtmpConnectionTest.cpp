/*
 * Runs RtmpConnection over loopback sockets against a scripted server and checks the notices it
 * gives. A test sets the peer's script, builds a Probe, calls connect and turns the event loop
 * until enough notices have arrived. The Probe's listeners are set before connect, so no early
 * notice is missed. Tests compare the whole list of kinds where an extra or repeated notice would
 * be an error. Cases in a table use a server of their own, so that nothing carries over from one
 * to the next.
 */
#include "platform/media/RtmpConnection.h"
#include "platform/ManualTimerService.h"
#include "platform/RealTimerService.h"
#include "support/media/ScriptedRtmpPeer.h"
#include "support/net/Ports.h"

#include <gtest/gtest.h>

#include <QTest>

using namespace vexa::platform;
using namespace vexa::platform::media;
using vexa::test::PeerClient;
using vexa::test::PeerMessage;
using vexa::test::ScriptedRtmpPeer;

namespace {

// Kept below the 6000 ms time-out that Probe gives its connection by default, so a wait that
// succeeds was not ended by that time-out.
constexpr int kWait = 5000;

// A connection to the scripted peer with everything it says recorded.
struct Probe {
    explicit Probe(ITimerService& timers, int timeoutMs = 6000)
        : connection(timers, nullptr, timeoutMs) {
        // The listeners hold the address of this Probe, so it must not be copied or moved while
        // its connection can still report.
        connection.setStatusListener([this](const ConnectionNotice& n) { notices.append(n); });
        connection.setErrorListener([this](const MediaError& e) { errors.append(e); });
        connection.setCallReceiver([this](const QString& m, const QVariantList&) { calls.append(m); });
    }
    // Returns as soon as the count is reached, so a surplus notice may still be on its way. Tests
    // that forbid one process events again before they compare.
    bool waitForNotices(int count) {
        return QTest::qWaitFor([&] { return notices.size() >= count; }, kWait);
    }
    // Keeps the order of arrival, so comparing the result with a list also checks order and
    // number.
    QList<ConnectionStatus> kinds() const {
        QList<ConnectionStatus> k;
        for (const auto& n : notices)
            k.append(n.kind);
        return k;
    }
    RtmpConnection connection;
    QList<ConnectionNotice> notices;
    QList<MediaError> errors;
    QStringList calls;
};

class RtmpConnectionTest : public testing::Test {
protected:
    RealTimerService timers;
    ScriptedRtmpPeer peer;
};

TEST_F(RtmpConnectionTest, ConnectsWithTheApplicationAndAddressAndHearsTheServer) {
    peer.chunkSize = 60; // the reply objects now span several chunks
    peer.script = [](PeerClient* c, const PeerMessage& m) {
        // Returning false leaves the message to the peer's usual answer; true means the script has
        // dealt with it.
        if (m.command() != "connect") return false;
        // The 100-character description alone is longer than 60 bytes, so the reply cannot fit in
        // one chunk and the client has to join the parts.
        c->setOutChunkSize(60);
        c->sendResult(1, {QVariant(), ScriptedRtmpPeer::object({{"level", "status"},
                                                                {"code", "NetConnection.Connect.Success"},
                                                                {"description", QString(100, 'x')}})});
        c->sendCommand(0, {"onBWDone", 0.0, QVariant()});
        // The length is given because the bytes contain zeros, at which a plain C string would
        // end. 0x3039 is 12345.
        c->sendUserControl(6, QByteArray("\x00\x00\x30\x39", 4)); // ping 12345
        return true;
    };
    Probe p(timers);
    p.connection.connect(peer.uri("class/room1"));
    EXPECT_FALSE(p.connection.connected()) << "connect only starts the attempt";
    ASSERT_TRUE(p.waitForNotices(1));
    EXPECT_EQ(p.notices[0].kind, ConnectionStatus::Succeeded);
    EXPECT_EQ(p.notices[0].description, QString(100, 'x'));
    EXPECT_TRUE(p.connection.connected());

    const auto connects = peer.commands("connect");
    ASSERT_EQ(connects.size(), 1);
    const QVariantMap object = connects[0].values.value(2).toMap();
    EXPECT_EQ(object.value("app").toString(), "class/room1");
    EXPECT_EQ(object.value("tcUrl").toString(), peer.uri("class/room1"));
    // The scripted result answers transaction 1, so the connect command has to carry that number
    // for the two to match.
    EXPECT_EQ(connects[0].values.value(1).toDouble(), 1.0);

    // The server's call and the ping follow the connect result, so neither need have been handled
    // when the first notice arrives. Both are waited for separately.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p.calls.isEmpty(); }, kWait));
    EXPECT_EQ(p.calls, QStringList{"onBWDone"});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Type 4 is a user control message. The ping was event 6; the answer is event 7 with
            // the same four bytes, 00 00 30 39.
            for (const auto& m : peer.all())
                if (m.type == 4 && m.payload == QByteArray("\x00\x07\x00\x00\x30\x39", 6)) return true;
            return false;
        },
        kWait))
        << "the ping is answered with its own time stamp";
}

TEST_F(RtmpConnectionTest, ServerNoticesMapToTheirKindsWithTheirDescriptions) {
    struct Case {
        const char* code;
        ConnectionStatus kind;
    };
    // The last row is a code with no kind of its own: it becomes Other, while the code and
    // description still reach the listener unchanged.
    const Case cases[] = {{"NetConnection.Connect.AppShutdown", ConnectionStatus::AppShutdown},
                          {"NetConnection.Connect.IdleTimeOut", ConnectionStatus::IdleTimeout},
                          {"NetConnection.Connect.BufferTimeReset", ConnectionStatus::BufferTimeReset},
                          {"NetConnection.Connect.NetworkChange", ConnectionStatus::NetworkChange},
                          {"NetConnection.Something.New", ConnectionStatus::Other}};
    for (const Case& c : cases) {
        ScriptedRtmpPeer server;
        server.script = [&](PeerClient* client, const PeerMessage& m) {
            if (m.command() != "connect") return false;
            // The usual success goes out first, so notice 0 is the successful connect and the
            // status under test is notice 1. The script then returns true, or the peer would
            // answer the connect a second time.
            server.answer(client, m);
            client->sendStatus(0, c.code, "status", QStringLiteral("far-id-7"));
            return true;
        };
        Probe p(timers);
        p.connection.connect(server.uri());
        ASSERT_TRUE(p.waitForNotices(2)) << c.code;
        EXPECT_EQ(p.notices[1].kind, c.kind) << c.code;
        EXPECT_EQ(p.notices[1].code, c.code);
        EXPECT_EQ(p.notices[1].description, "far-id-7") << c.code;
    }
}

TEST_F(RtmpConnectionTest, RefusalsAndLossesGiveOneNoticeOfTheirKind) {
    struct Case {
        const char* name;
        ScriptedRtmpPeer::Script script;
        ConnectionStatus kind;
        const char* description;
    };
    const Case cases[] = {
        {"an _error reply keeps its description",
         [](PeerClient* c, const PeerMessage& m) {
             if (m.command() != "connect") return false;
             c->sendError(
                 1, {QVariant(), ScriptedRtmpPeer::object({{"level", "error"},
                                                           {"code", "NetConnection.Connect.Rejected"},
                                                           {"description", "[ Server.Reject ] full"}})});
             return true;
         },
         ConnectionStatus::Rejected, "[ Server.Reject ] full"},
        {"an invalid application",
         [](PeerClient* c, const PeerMessage& m) {
             if (m.command() != "connect") return false;
             c->sendError(1,
                          {QVariant(), ScriptedRtmpPeer::object({{"level", "error"},
                                                                 {"code", "NetConnection.Connect.InvalidApp"},
                                                                 {"description", "no such app"}})});
             return true;
         },
         ConnectionStatus::InvalidApp, "no such app"},
        {"hanging up on the connect command is a refusal",
         [](PeerClient* c, const PeerMessage& m) {
             if (m.command() != "connect") return false;
             // The handshake has succeeded by now, because the connect command arrived. That makes
             // the hang-up Rejected, where a port that takes no connection gives Failed.
             c->drop();
             return true;
         },
         ConnectionStatus::Rejected, nullptr},
    };
    for (const Case& c : cases) {
        ScriptedRtmpPeer server;
        server.script = c.script;
        Probe p(timers);
        p.connection.connect(server.uri());
        ASSERT_TRUE(p.waitForNotices(1)) << c.name;
        // Gives a second notice the chance to arrive, such as one for the socket closing after an
        // _error reply. The exact comparison below would then fail.
        QCoreApplication::processEvents();
        EXPECT_EQ(p.kinds(), QList<ConnectionStatus>{c.kind}) << c.name;
        // A null description marks the hang-up case, where the server sent no text to compare.
        if (c.description) {
            EXPECT_EQ(p.notices[0].description, c.description) << c.name;
        }
        EXPECT_FALSE(p.connection.connected()) << c.name;
    }
}

TEST_F(RtmpConnectionTest, TheServerDroppingAnOpenConnectionClosesIt) {
    Probe p(timers);
    p.connection.connect(peer.uri());
    ASSERT_TRUE(p.waitForNotices(1));
    // The drop comes after the successful connect, so it counts as the end of an open connection
    // and gives Closed, not Rejected.
    peer.clients.at(0)->drop();
    ASSERT_TRUE(p.waitForNotices(2));
    EXPECT_EQ(p.kinds(), (QList<ConnectionStatus>{ConnectionStatus::Succeeded, ConnectionStatus::Closed}));
    EXPECT_FALSE(p.connection.connected());
}

TEST_F(RtmpConnectionTest, AClosedPortFailsAtOnce) {
    const vexa::test::ClosedPort closed;
    Probe p(timers);
    p.connection.connect(QStringLiteral("rtmp://127.0.0.1:%1/live").arg(closed.port()));
    ASSERT_TRUE(p.waitForNotices(1));
    EXPECT_EQ(p.kinds(), QList<ConnectionStatus>{ConnectionStatus::Failed});

    // An address with the wrong scheme is reported through the listener too, as the same kind of
    // notice as a failed connection.
    Probe bad(timers);
    bad.connection.connect(QStringLiteral("http://127.0.0.1/live"));
    ASSERT_TRUE(bad.waitForNotices(1));
    EXPECT_EQ(bad.kinds(), QList<ConnectionStatus>{ConnectionStatus::Failed}) << "not a media server address";
}

TEST_F(RtmpConnectionTest, AServerThatNeverAnswersTheHandshakeFailsAtTheTimeOut) {
    // Time moves for this connection when the test calls advance, so the 6000 ms limit is reached
    // without waiting for it. The sockets still need the real event loop.
    ManualTimerService manual;
    peer.answerHandshake = false;
    Probe p(manual, 6000);
    p.connection.connect(peer.uri());
    // Waits until the peer has accepted the socket, so that the attempt is stuck in the handshake
    // and not still opening its TCP connection.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !peer.clients.isEmpty(); }, kWait));
    QCoreApplication::processEvents();
    // Tests both sides of the limit: at 5999 ms nothing may be reported, and one more millisecond
    // makes 6000 and ends the attempt.
    manual.advance(5999);
    QCoreApplication::processEvents();
    EXPECT_TRUE(p.notices.isEmpty());
    manual.advance(1);
    ASSERT_TRUE(p.waitForNotices(1));
    EXPECT_EQ(p.kinds(), QList<ConnectionStatus>{ConnectionStatus::Failed});
    // A timer left behind could fire into an attempt that is already over.
    EXPECT_EQ(manual.pendingCount(), 0);
}

TEST_F(RtmpConnectionTest, CloseIsHeardOnlyWhileTheListenerIsSet) {
    Probe heard(timers), silent(timers);
    heard.connection.connect(peer.uri());
    silent.connection.connect(peer.uri());
    ASSERT_TRUE(heard.waitForNotices(1));
    ASSERT_TRUE(silent.waitForNotices(1));

    heard.connection.close();
    silent.connection.setStatusListener({});
    silent.connection.close();
    // The silent connection was closed second, so this wait and the extra event processing give a
    // stray notice from it time to show up. Its one recorded notice is the earlier Succeeded.
    ASSERT_TRUE(heard.waitForNotices(2));
    QCoreApplication::processEvents();
    EXPECT_EQ(heard.kinds().last(), ConnectionStatus::Closed);
    EXPECT_EQ(silent.notices.size(), 1) << "no notice after the listener was removed";
    EXPECT_FALSE(heard.connection.connected());
}

TEST_F(RtmpConnectionTest, ReconnectingDropsTheFirstAttemptsNotices) {
    Probe p(timers);
    p.connection.connect(peer.uri());
    // Replaces the first attempt before the event loop has run, so both are started in the same
    // turn. One Succeeded must remain, and it belongs to the second address.
    p.connection.connect(peer.uri("other"));
    ASSERT_TRUE(p.waitForNotices(1));
    QCoreApplication::processEvents();
    EXPECT_EQ(p.kinds(), QList<ConnectionStatus>{ConnectionStatus::Succeeded});
    EXPECT_EQ(p.connection.uri(), peer.uri("other"));
}

} // namespace
