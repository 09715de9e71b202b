/*
 * Exercises the classroom socket service over real loopback TCP against a scripted server in the
 * same process. Tests take the service from the harness injector, send through callRemote(), and
 * spin the event loop until the server or the recorded events show the expected state. They cover
 * the send queue before a connection, how a connection ends (one CLOSE, one ERROR or silence),
 * what happens to partial input, and the reconnect counter. Login and retry timeouts run on manual
 * timers, so time moves only by advance(), while network progress needs spinUntil() or
 * drainEvents().
 */
#include "lib/service/socket/SocketService.h"
#include "lib/events/packer/heart/PackHeartBeatEvent.h"
#include "lib/events/packer/meeting/PackMeetingEvent.h"
#include "lib/service/parse/ParseUtils.h"
#include "lib/service/parse/meeting/PackMeetingCmd_1.h"
#include "lib/service/socket/PackErrorMessageEvent.h"
#include "lib/service/socket/SocketEvent.h"
#include "platform/ManualTimerService.h"
#include "support/Hex.h"
#include "support/LogCapture.h"
#include "support/ProtocolHarness.h"
#include "support/Spin.h"
#include "support/classroom/ClassroomFrameWriter.h"
#include "support/classroom/ScriptedClassroomServer.h"
#include "support/net/Ports.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

using namespace vexa;
using namespace vexa::lib;
using test::ClassroomFrameWriter;
using test::fromHex;
using test::spinUntil;

namespace {

// A frame the client would send; the command number tells frames apart on the server side.
QByteArray clientFrame(int module, int command, int protocolType = 1) {
    // The 17-byte payload is the common request header: user 1000 (3e8), room 1, a fixed time and
    // forward type 0, with no body behind it. Two calls with the same arguments give identical
    // bytes, which lets tests compare whole frames.
    return ClassroomFrameWriter::frame(protocolType, module, command,
                                       fromHex("000003e8 00000001 0000018bcfe56800 00"));
}

// Owns the harness, the server and a log of SUCCESS events. A test that swaps an injected service
// must do so before its first call to socket().
class SocketServiceLoopback : public testing::Test {
protected:
    SocketServiceLoopback() {
        h.bus.addEventListener(SocketEvent::SUCCESS, [this](const fw::Event&) {
            // Stores how many frames the server has read at the moment of the event, so
            // "SUCCESS@0" means that none had reached it yet.
            order << QStringLiteral("SUCCESS@%1").arg(server.frames().size());
        });
    }
    std::shared_ptr<SocketService> socket() {
        // The tests need members that the interface type doesn't offer. The cast is unchecked and
        // relies on the harness binding ISocketService to a SocketService. Repeated calls must
        // yield the same object, since connectToServer() fetches it again on its own.
        return std::static_pointer_cast<SocketService>(h.injector.getInstance<ISocketService>());
    }
    void connectToServer() { socket()->connect(QStringLiteral("127.0.0.1"), server.port()); }
    QList<int> commandsSeen() const {
        QList<int> out;
        for (const auto& f : server.frames())
            out << f.commandType;
        return out;
    }

    // The event types that h.events and h.types() report on. A type absent from this list can't be
    // counted by a test.
    test::ProtocolHarness h{{SocketEvent::SUCCESS, SocketEvent::CLOSE, SocketEvent::ERROR,
                             SocketEvent::SOCKET_DATA, PackMeetingEvent::PACK_MEETING_CLOSED,
                             PackHeartBeatEvent::HEART}};
    test::ScriptedClassroomServer server;
    QStringList order;
};

// The TCP_NODELAY flag of this process's open connections to a local port, one entry per connection.
QList<int> noDelayOfConnectionsTo(quint16 port) {
    // Walks the process's descriptors because the service doesn't expose its socket. The server's
    // accepted sockets live in this process too, but their peer port is the client's own port, so
    // the port filter keeps just the client ends.
    QList<int> flags;
    for (int fd = 0; fd < 4096; ++fd) {
        sockaddr_in peer{};
        socklen_t len = sizeof peer;
        // getpeername() fails for descriptors that are closed, not sockets or not connected, which
        // drops listeners and plain files.
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &len) != 0 || peer.sin_family != AF_INET ||
            ntohs(peer.sin_port) != port)
            continue;
        int flag = -1;
        socklen_t size = sizeof flag;
        getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &flag, &size);
        flags << (flag != 0 ? 1 : 0);
    }
    return flags;
}

// TCP_NODELAY turns off Nagle's algorithm, which would hold back a small request while earlier
// data is unacknowledged. It is a per-socket option, so a reconnection has to set it again, hence
// the second round.
TEST_F(SocketServiceLoopback, EveryConnectionSendsItsSmallRequestsWithoutWaitingForAnAcknowledgement) {
    auto s = socket();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        connectToServer(); // the second is a reconnection on a new socket
        ASSERT_TRUE(spinUntil([&] { return server.connectionCount() == attempt && s->connected(); }));
        // Without this the replaced socket could still be open and the list below would hold two
        // entries instead of one.
        test::drainEvents(); // the replaced socket is closed and gone
        EXPECT_EQ(noDelayOfConnectionsTo(server.port()), QList<int>({1})) << "connection " << attempt;
    }
}

TEST_F(SocketServiceLoopback, QueuesUntilConnectedThenRaisesSuccessAndFlushesInCallOrder) {
    auto s = socket();
    // A value other than 0, so that a reset by the mere connection would be noticed further down.
    s->setConect_times(2);
    s->callRemote(clientFrame(6, 1));
    s->callRemote(clientFrame(5, 2));
    EXPECT_FALSE(s->connected());
    EXPECT_EQ(s->queuedCount(), 2);
    connectToServer();
    ASSERT_TRUE(spinUntil([&] { return server.frames().size() == 2; }));
    EXPECT_EQ(order, QStringList({"SUCCESS@0"})) << "SUCCESS is raised before the queue is written";
    EXPECT_EQ(commandsSeen(), QList<int>({1, 2}));
    EXPECT_EQ(server.frames()[0].whole, clientFrame(6, 1)) << "frames are written whole";
    EXPECT_EQ(s->conect_times(), 2) << "only an answered meeting login resets the attempts";
    EXPECT_EQ(s->queuedCount(), 0);
    EXPECT_TRUE(s->connected());

    s->callRemote(clientFrame(5, 3)); // connected: written at once
    ASSERT_TRUE(spinUntil([&] { return server.frames().size() == 3; }));
    EXPECT_EQ(s->conect_max_times(), 3);
}

// A login is a frame of module 1, command 1. At most one waits in the queue, and a newer one takes
// over its slot.
TEST_F(SocketServiceLoopback, ANewLoginReplacesAWaitingOneAndHeartbeatsAreNotQueued) {
    auto s = socket();
    QByteArray firstLogin = clientFrame(1, 1);
    QByteArray lastLogin = ClassroomFrameWriter::frame(1, 1, 1, fromHex("0000002a"));
    // Three failed attempts, each queuing a login, with a chat request queued in between.
    const test::ClosedPort closed;
    // First round: the login is queued, the attempt fails, then the chat frame joins it. Second
    // round: the new login overwrites the old one, so the queue stays at 2. A failed attempt does
    // not empty the queue.
    for (int attempt = 0; attempt < 2; ++attempt) {
        s->connect(QStringLiteral("127.0.0.1"), closed.port());
        s->callRemote(firstLogin);
        ASSERT_TRUE(spinUntil([&] { return h.types().count(SocketEvent::ERROR) == attempt + 1; }));
        if (attempt == 0) s->callRemote(clientFrame(5, 7));
    }
    // Module 20 with protocol type 4 is the heartbeat. The count stays at 2 because it is
    // discarded while there is no connection.
    s->callRemote(clientFrame(20, 0, 4)); // heartbeat while disconnected
    EXPECT_EQ(s->queuedCount(), 2);
    connectToServer();
    // Called before the event loop has run, so the connection is not up yet and this login goes
    // through the queue as well. Its different body (2a) shows which one was finally sent.
    s->callRemote(lastLogin);
    ASSERT_TRUE(spinUntil([&] { return server.frames().size() == 2; }));
    EXPECT_EQ(server.frames()[0].whole, lastLogin) << "the newest login, in the first login's place";
    EXPECT_EQ(server.frames()[1].commandType, 7);
    EXPECT_EQ(h.types().count(SocketEvent::ERROR), 2) << "one notice per failed attempt";
}

TEST_F(SocketServiceLoopback, ClearForgetsTheQueueOfAFinishedSession) {
    auto s = socket();
    s->callRemote(clientFrame(6, 1));
    s->callRemote(clientFrame(5, 2));
    s->clear();
    connectToServer();
    ASSERT_TRUE(spinUntil([&] { return s->connected(); }));
    // Frames leave in order, so if the cleared ones had survived they would reach the server ahead
    // of command 9 and appear in commandsSeen().
    s->callRemote(clientFrame(6, 9));
    ASSERT_TRUE(spinUntil([&] { return server.frames().size() == 1; }));
    EXPECT_EQ(commandsSeen(), QList<int>({9}));
}

TEST_F(SocketServiceLoopback, TheServerClosingRaisesCloseOnceAndDataIsDecodedInOrder) {
    // Created before connecting, since the connect line checked at the end is logged by that call.
    test::LogCapture log;
    auto s = socket();
    connectToServer();
    ASSERT_TRUE(spinUntil([&] { return server.clientConnected(); }));
    server.send(ClassroomFrameWriter::heartAnswer() + ClassroomFrameWriter::command(1, 2, 1, 1, {}));
    ASSERT_TRUE(spinUntil([&] { return h.types().contains(PackMeetingEvent::PACK_MEETING_CLOSED); }));
    const QStringList t = h.types();
    // Index 0 is SUCCESS from the connection, so the data notice comes directly after it and
    // before the decoded frames.
    EXPECT_EQ(t.indexOf(SocketEvent::SOCKET_DATA), 1) << "DATA before the frames it carries";
    EXPECT_LT(t.indexOf(PackHeartBeatEvent::HEART), t.indexOf(PackMeetingEvent::PACK_MEETING_CLOSED));
    server.closeClient();
    ASSERT_TRUE(spinUntil([&] { return h.types().contains(SocketEvent::CLOSE); }));
    // Gives a second CLOSE or a late ERROR the chance to arrive before the counts are taken.
    test::drainEvents();
    EXPECT_EQ(h.types().count(SocketEvent::CLOSE), 1);
    EXPECT_EQ(h.types().count(SocketEvent::ERROR), 0) << "a close by the server is not also an error";
    EXPECT_FALSE(s->connected());
    EXPECT_GE(log.indexOf("[SocketService] onClose"), 0);
    EXPECT_GE(log.indexOf("[SocketService] connect 127.0.0.1 : " + QString::number(server.port())), 0);
}

TEST_F(SocketServiceLoopback, AMalformedHeaderClosesTheSocketAndRaisesError) {
    struct Case {
        const char* name;
        QByteArray header;
    };
    // fffffff0 is -16 as a signed 32-bit int, and 7fffffff is 2,147,483,647 against a limit of
    // 16,777,216. After a length like this the start of the next frame can't be found, so the
    // connection is given up instead of the frame being skipped.
    const Case cases[] = {{"negative len", fromHex("fffffff0 08 01 0006 0001")},
                          {"len above 16 MiB", fromHex("7fffffff 08 01 0006 0001")}};
    for (const auto& c : cases) {
        h.events.clear();
        // The server's count runs on across the cases, so the new connection is recognised by the
        // difference.
        const int before = server.connectionCount();
        connectToServer();
        ASSERT_TRUE(spinUntil([&] {
            return server.connectionCount() == before + 1 && server.clientConnected();
        })) << c.name;
        // The good heartbeat must still be decoded although the bytes behind it are bad. The 64
        // trailing bytes check that input after the bad header is thrown away, which buffered() ==
        // 0 confirms.
        server.send(ClassroomFrameWriter::heartAnswer() + c.header + QByteArray(64, 'x'));
        ASSERT_TRUE(spinUntil([&] { return h.types().contains(SocketEvent::ERROR); })) << c.name;
        EXPECT_TRUE(h.types().contains(PackHeartBeatEvent::HEART)) << c.name << ": the good frame before it";
        EXPECT_FALSE(socket()->connected()) << c.name;
        EXPECT_EQ(h.router()->buffered(), 0) << c.name;
        ASSERT_TRUE(spinUntil([&] { return !server.clientConnected(); }))
            << c.name << ": the server sees the close";
        test::drainEvents();
        EXPECT_EQ(h.types().count(SocketEvent::ERROR), 1) << c.name;
        EXPECT_EQ(h.types().count(SocketEvent::CLOSE), 0) << c.name;
    }
}

// Event listeners run while the chunk is being decoded, so disConnect() is called from inside the
// read path. The frames already received must still be delivered after it returns.
TEST_F(SocketServiceLoopback, AHandlerMayDisconnectMidChunkAndTheChunkStillDecodes) {
    auto s = socket();
    h.bus.addEventListener(PackHeartBeatEvent::HEART, [&](const fw::Event&) { s->disConnect(); });
    connectToServer();
    ASSERT_TRUE(spinUntil([&] { return server.clientConnected(); }));
    // Both frames go in one send so that the second is already on the client's side when the
    // heartbeat handler closes the socket.
    server.send(ClassroomFrameWriter::heartAnswer() + ClassroomFrameWriter::command(1, 2, 1, 1, {}));
    ASSERT_TRUE(spinUntil([&] { return h.types().contains(PackMeetingEvent::PACK_MEETING_CLOSED); }));
    EXPECT_FALSE(s->connected());
    test::drainEvents();
    EXPECT_FALSE(h.types().contains(SocketEvent::CLOSE)) << "disConnect raises nothing";
    EXPECT_EQ(s->conect_times(), 0);
}

TEST_F(SocketServiceLoopback, AHalfFrameOfALostConnectionIsNotJoinedToTheNextOne) {
    auto s = socket();
    connectToServer();
    ASSERT_TRUE(spinUntil([&] { return server.clientConnected(); }));
    // 12 bytes are the 10-byte frame prefix and 2 bytes of payload, so the router knows the length
    // and waits for the rest.
    server.send(ClassroomFrameWriter::command(1, 2, 1, 1, fromHex("0102")).left(12));
    ASSERT_TRUE(spinUntil([&] { return h.router()->buffered() == 12; }));
    s->setConect_times(1);
    connectToServer(); // a reconnection
    ASSERT_TRUE(spinUntil([&] { return server.connectionCount() == 2 && server.clientConnected(); }));
    // If the 12 bytes were kept, the start of the next connection's first frame would be taken as
    // the missing payload of the old one and the stream would be out of step from there on.
    EXPECT_EQ(h.router()->buffered(), 0);
    server.send(ClassroomFrameWriter::command(1, 2, 1, 1, {}));
    ASSERT_TRUE(spinUntil([&] { return h.types().contains(PackMeetingEvent::PACK_MEETING_CLOSED); }));
    EXPECT_EQ(s->conect_times(), 1);
    s->disConnect();
    EXPECT_EQ(s->conect_times(), 1) << "disConnect leaves the counter";
}

// Sends a real encoded login instead of prepared bytes, calling encode() and callRemote() before
// the connection is up.
TEST_F(SocketServiceLoopback, TheLoginOfTheLoginRoadGoesOutOnceConnected) {
    ParseUtils::setTimeSource([] { return qint64(1'700'000'000'000); });
    auto s = socket();
    PackMeetingCmd_1 r;
    r.appModule = 1;
    r.commandType = 1;
    r.userId = 1000;
    r.userVo = std::make_shared<UserVO>();
    r.meetingVo = std::make_shared<MeetingVO>();
    connectToServer();
    s->callRemote(s->encode(r));
    // The time source is static and shared with other tests, so it is put back right after
    // encoding, ahead of the ASSERT that could leave the test early.
    ParseUtils::setTimeSource({});
    ASSERT_TRUE(spinUntil([&] { return server.frames().size() == 1; }));
    const auto& f = server.frames()[0];
    // The magic byte of a login is 0, unlike the 08 in the other frames written out in these
    // tests.
    EXPECT_EQ(std::tuple(f.magic, f.protocolType, f.appModule, f.commandType), std::tuple(0, 1, 1, 1));
    s->callRemote(QByteArray()); // a refused request is never sent
    EXPECT_EQ(s->queuedCount(), 0);
}

} // namespace

TEST_F(SocketServiceLoopback, ALoginQueuedAfterOtherFramesGoesOutFirstAndALongOutageIsBounded) {
    test::LogCapture log;
    auto s = socket();
    s->callRemote(clientFrame(5, 7)); // a chat request from before the loss
    const int extra = 5;
    // One chat frame plus MAX_QUEUED + 4 of these make 5 more than fit, so the chat frame goes
    // first and then four of the 6/9 frames. The login that follows costs one more 6/9 frame and
    // moves to the front, leaving it and MAX_QUEUED - 1 others.
    for (int i = 0; i < SocketService::MAX_QUEUED + extra - 1; ++i)
        s->callRemote(clientFrame(6, 9));
    const QByteArray login = ClassroomFrameWriter::frame(1, 1, 1, fromHex("0000002a"));
    s->callRemote(login);
    EXPECT_EQ(s->queuedCount(), SocketService::MAX_QUEUED);
    EXPECT_GE(log.indexOf("send queue full, dropped the oldest frame 5/7"), 0);
    connectToServer();
    ASSERT_TRUE(spinUntil([&] { return server.frames().size() == SocketService::MAX_QUEUED; }));
    EXPECT_EQ(server.frames()[0].whole, login) << "the server reads nothing before the login";
    EXPECT_EQ(server.frames()[1].commandType, 9) << "the oldest frames were the ones dropped";
}

TEST_F(SocketServiceLoopback, AWaitingAttemptRunsOnceAndClosingOrClearingDropsIt) {
    auto timers = std::make_shared<platform::ManualTimerService>();
    // Mapped before the first socket() call, so that the service is created with this timer and
    // not with the harness's own.
    h.injector.mapValue<platform::ITimerService>(timers);
    auto s = socket();
    int runs = 0;
    s->scheduleAttempt(1000, [&] { ++runs; });
    // The counter tells the outcomes apart: 10 means just the second attempt ran, 1 just the
    // first, 11 both. Advancing to 5000 passes both deadlines.
    s->scheduleAttempt(2000, [&] { runs += 10; }); // takes the first one's place
    timers->advance(5000);
    EXPECT_EQ(runs, 10);
    EXPECT_FALSE(s->attemptPending());
    // Both ways of ending a session must cancel the waiting attempt. The advance after each drop
    // goes past its 1000, so an attempt that survived would raise the counter above 10.
    for (auto drop :
         {std::function<void()>([&] { s->disConnect(); }), std::function<void()>([&] { s->clear(); })}) {
        s->scheduleAttempt(1000, [&] { ++runs; });
        EXPECT_TRUE(s->attemptPending());
        drop();
        EXPECT_FALSE(s->attemptPending());
        timers->advance(5000);
    }
    EXPECT_EQ(runs, 10);
}

// The server below takes the connection and the login and never answers.
TEST_F(SocketServiceLoopback, ALoginLeftUnansweredDropsTheConnectionAsOneError) {
    auto s = socket();
    connectToServer();
    // The wait may be started while the connection is still being set up. It runs on the harness's
    // manual timer, so the spinning below doesn't use it up.
    s->awaitLogin(15000);
    ASSERT_TRUE(spinUntil([&] { return server.clientConnected(); }));
    h.timers->advance(14999);
    test::drainEvents();
    EXPECT_TRUE(s->connected());
    EXPECT_EQ(h.types().count(SocketEvent::ERROR), 0);
    // 14999 + 1 reaches the limit of 15000 exactly. The close and the ERROR happen inside this
    // call, so they are checked without spinning.
    h.timers->advance(1);
    EXPECT_FALSE(s->connected());
    EXPECT_EQ(h.types().count(SocketEvent::ERROR), 1);
    ASSERT_TRUE(spinUntil([&] { return !server.clientConnected(); })) << "the server sees the close";
    test::drainEvents();
    EXPECT_EQ(h.types().count(SocketEvent::ERROR), 1) << "one notice for the connection";
    EXPECT_EQ(h.types().count(SocketEvent::CLOSE), 0);
}

TEST_F(SocketServiceLoopback, AnAnswerOrAnErrorCodeEndsTheLoginWaitAndALostLinkDropsIt) {
    struct Case {
        const char* name;
        std::function<void(SocketService&)> meanwhile;
    };
    // Three ways to end the wait: an answer, an error code seen on the event bus, and the client's
    // own disConnect(). The second never touches the service directly, which shows that it listens
    // for that event itself.
    const Case cases[] = {
        {"answered", [](SocketService& s) { s.loginAnswered(30000); }},
        {"refused with a code",
         [this](SocketService&) {
             h.bus.dispatchEvent(PackErrorMessageEvent(PackErrorMessageEvent::PACK_ERROR_MESSAGE, -100005));
         }},
        {"disconnected", [](SocketService& s) { s.disConnect(); }},
    };
    for (const Case& c : cases) {
        auto s = socket();
        connectToServer();
        s->awaitLogin(15000);
        ASSERT_TRUE(spinUntil([&] { return server.clientConnected(); })) << c.name;
        // Cleared before the step under test, so the ERROR count belongs to this case alone.
        h.events.clear();
        c.meanwhile(*s);
        EXPECT_FALSE(s->awaitingLogin()) << c.name;
        // The full login limit passes. It stays below the 30000 given to loginAnswered(), so the
        // answered case is checked for a login timeout and not for the later reset of the counter.
        h.timers->advance(15000);
        test::drainEvents();
        EXPECT_EQ(h.types().count(SocketEvent::ERROR), 0) << c.name;
        s->disConnect();
    }
}

// The reconnect counter goes back to 0 once an answered session has lasted the given time.
// Resetting it at the answer would let a link that drops right after each login retry without
// reaching the maximum.
TEST_F(SocketServiceLoopback, TheAttemptsAreForgivenOnlyOnceTheAnsweredSessionHasStood) {
    auto s = socket();
    s->setConect_times(2);
    connectToServer();
    ASSERT_TRUE(spinUntil([&] { return server.clientConnected(); }));
    s->loginAnswered(30000);
    h.timers->advance(29999);
    EXPECT_EQ(s->conect_times(), 2) << "an answered login alone forgives nothing";
    h.timers->advance(1);
    EXPECT_EQ(s->conect_times(), 0);

    // Answered, then cut before it stood: the count stays for the reconnect road.
    s->setConect_times(1);
    connectToServer();
    ASSERT_TRUE(spinUntil([&] { return server.connectionCount() == 2 && server.clientConnected(); }));
    s->loginAnswered(30000);
    // The loss must cancel the 30000 wait begun just above. Otherwise advancing the timer would
    // reset the counter for a session that no longer exists, and it would read 0 instead of 1.
    server.closeClient();
    ASSERT_TRUE(spinUntil([&] { return h.types().contains(SocketEvent::CLOSE); }));
    h.timers->advance(30000);
    EXPECT_EQ(s->conect_times(), 1);
}
