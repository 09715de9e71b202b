/*
 * Follows the client through a lost server link: the waiting overlay, delayed reconnect attempts,
 * the heartbeat, and the alert that ends the trying after three attempts. The client talks over
 * local TCP to the test server, or to a plain QTcpServer that takes over its port to misbehave.
 * The delays run on fake timers, so the steps share one shape: advance by the delay, then spin
 * until the network has caught up. An answered login does not clear the attempt count; for that
 * the link has to stand for stableTime.
 */
#include "app/view/MainRoomView.h"
#include "lib/events/PackSystemToServerHeartBeatEvent.h"
#include "lib/media/SoundManager.h"
#include "lib/utils/ClientConfig.h"
#include "lib/utils/LanguageUtil.h"
#include "support/LinkClient.h"
#include "support/LogCapture.h"
#include "support/Pixels.h"
#include "support/QtPrinters.h"
#include "support/classroom/ClassroomFrameWriter.h"

#include <QDir>
#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace vexa;
using test::LinkClient;
using test::spinUntil;

namespace {

// Luminance of a pixel, 0 to 255.
int lightness(const QImage& image, QPoint at) {
    return qGray(image.pixel(at));
}

// Lets the client's waiting reconnect attempt run.
void waitOut(LinkClient& c, int ms) {
    c.fakes.timers->advance(ms);
}

} // namespace

TEST(LinkUpkeepClient, AClosedConnectionShowsTheOverlayAndAReconnectLogsInFirstAndRunsTheRoadAgain) {
    LinkClient c;
    ASSERT_TRUE(c.enterClass());
    ASSERT_NE(c.waiting(), nullptr);
    EXPECT_FALSE(c.waiting()->shown()) << "the join road's logged-in notice hid the overlay";

    c.server.closeClient();
    ASSERT_TRUE(spinUntil([&] { return c.waiting()->shown(); }));
    EXPECT_TRUE(c.waiting()->running());
    EXPECT_EQ(c.inject<lib::ISocketService>()->conect_times(), 1);
    // Gives a too early attempt the chance to arrive before the count is checked.
    test::drainEvents();
    EXPECT_EQ(c.server.connectionCount(), 1) << "the attempt waits its second";

    waitOut(c, 1000);
    ASSERT_TRUE(spinUntil([&] { return c.server.connectionCount() == 2 && c.loggedIn(); }));
    // The room list of the new road sets loginSuccessed again only after the own join had cleared it.
    ASSERT_TRUE(spinUntil([&] { return !c.waiting()->shown(); }));
    const QStringList again = c.serverCommands(2);
    ASSERT_FALSE(again.isEmpty());
    EXPECT_EQ(again.first(), "1/1") << "the meeting login is the new connection's first frame";
    EXPECT_TRUE(again.contains("6/1") && again.contains("2/3") && again.contains("2/4"))
        << again.join(' ').toStdString();
    EXPECT_EQ(c.inject<lib::ISocketService>()->conect_times(), 1)
        << "an answered login alone forgives nothing";
    waitOut(c, lib::ClientConfig::stableTime);
    EXPECT_EQ(c.inject<lib::ISocketService>()->conect_times(), 0)
        << "the session stood: the count is cleared";
    EXPECT_EQ(c.alerts(), 0);
}

TEST(LinkUpkeepClient, ThreeFailedAttemptsGiveUpWithTheServerDownAlertAboveEveryScreen) {
    auto c = std::make_unique<LinkClient>();
    ASSERT_TRUE(c->enterClass());
    // Set above zero so the mute at the end is seen as a change.
    lib::SoundManager::getInstance().setGlobalVolume(1);
    const quint16 port = c->server.port();
    c->server.closeClient();
    ASSERT_TRUE(spinUntil([&] { return c->waiting()->shown(); }));
    // The server is gone: every attempt is refused.
    c->server.stopListening();
    // Attempt n waits 1000 << (n - 1): 1000, 2000, then 4000. Each refusal schedules the next and
    // raises the count, so it reads 2 after the first and 3 after the second. The third refusal
    // adds no count, hence qMin; that round may pass at once, and the wait for the alert below
    // closes the gap.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        waitOut(*c, 1000 << (attempt - 1));
        ASSERT_TRUE(spinUntil([&] {
            return c->inject<lib::ISocketService>()->conect_times() == qMin(attempt + 1, 3) ||
                   c->alerts() > 0;
        }));
    }
    ASSERT_TRUE(spinUntil([&] { return c->alerts() == 1; }));
    const auto* alert = c->lastAlert();
    EXPECT_EQ(alert->vo->title, "连接已断开") << "its own title, not the ticker's";
    EXPECT_EQ(alert->vo->depictStr, lib::LanguageUtil::getInstance().getText(111111));
    EXPECT_EQ(alert->vo->type, 32);
    EXPECT_EQ(lib::SoundManager::getInstance().getGlobalVolume(), 0) << "sound muted";
    EXPECT_EQ(c->streams->closedAll, 1) << "media connections closed";
    EXPECT_FALSE(c->inject<lib::ISocketService>()->connected());
    EXPECT_FALSE(c->inject<lib::ISocketService>()->attemptPending());
    (void)port;

    auto* room = c->room();
    ASSERT_TRUE(room->alertView()->shown());
    ASSERT_TRUE(c->waiting()->shown()) << "the overlay is still up under the alert";
    // The order of drawing can't be read from the models, so the rendered window is examined.
    const QImage shot = c->client->grab();
    ASSERT_FALSE(shot.isNull());
    EXPECT_FALSE(test::pixels::save(shot, QStringLiteral("link-server-down.png")).isEmpty());
    const QRect box = c->client->itemRect(QStringLiteral("alertBox"));
    ASSERT_FALSE(box.isEmpty());
    // Drawn above the waiting overlay: a white box whose text is at full contrast (under the overlay's
    // white veil nothing in it could be darker than about 60% grey).
    EXPECT_TRUE(test::pixels::isMostly(shot, box, Qt::white, 0.6));
    EXPECT_TRUE(test::pixels::differsFromBackground(shot, box)) << "the box stands out from what lies around";
    // Counts pixels darker than 90 of 255 within the box; more than 50 are taken as text drawn
    // without the veil over it.
    int dark = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            dark += lightness(shot, {x, y}) < 90;
    EXPECT_GT(dark, 50) << "the alert's text is drawn at full contrast";
    c.reset();
}

TEST(LinkUpkeepClient, AServerThatAcceptsAndClosesAtOnceIsGivenUpAfterThreeAttempts) {
    LinkClient c;
    ASSERT_TRUE(c.enterClass());
    // From now on a server on the same port accepts every connection and closes it at once.
    const quint16 port = c.server.port();
    // The port has to be free before another server can listen on it; the client's existing
    // connection is cut only later, by closeClient.
    c.server.stopListening();
    QTcpServer slammer;
    ASSERT_TRUE(slammer.listen(QHostAddress::LocalHost, port));
    int accepted = 0;
    QObject::connect(&slammer, &QTcpServer::newConnection, [&] {
        // One newConnection signal can stand for several waiting sockets, so the queue is emptied.
        while (QTcpSocket* s = slammer.nextPendingConnection()) {
            ++accepted;
            s->disconnectFromHost();
        }
    });
    c.server.closeClient();
    // The count is 1 after the first cut. Each attempt is accepted, cut again and counted, with
    // waits of 1000, 2000 and 4000; a successful TCP connect therefore does not reset the count.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        ASSERT_TRUE(spinUntil([&] { return c.inject<lib::ISocketService>()->conect_times() == attempt; }));
        waitOut(c, 1000 << (attempt - 1));
        ASSERT_TRUE(spinUntil([&] { return accepted == attempt; }));
    }
    ASSERT_TRUE(spinUntil([&] { return c.alerts() == 1; }));
    EXPECT_EQ(c.lastAlert()->vo->type, 32);
    waitOut(c, 60000);
    test::drainEvents();
    EXPECT_EQ(accepted, 3) << "no attempt after giving up";
}

TEST(LinkUpkeepClient, TheHeartbeatGoesOutEveryPeriodAndStopsWhenTheLinkIsGivenUp) {
    // The setting is shared by the whole process, so it is put back at the end.
    const int keptBeat = lib::ClientConfig::heartBeat;
    LinkClient c;
    c.invoke();
    ASSERT_TRUE(spinUntil([&] { return c.loggedIn(); }));
    // The configuration is read at the session start; switch the heartbeat on for this class.
    lib::ClientConfig::heartBeat = 1;
    const int period = lib::ClientConfig::heartBeatTime;
    ASSERT_GT(period, 0);
    c.server.closeClient(); // a reconnection logs in again and starts the heartbeat
    ASSERT_TRUE(spinUntil([&] { return c.waiting()->shown(); }));
    waitOut(c, 1000);
    ASSERT_TRUE(spinUntil([&] { return c.server.connectionCount() == 2 && c.loggedIn(); }));

    auto beats = [&] { return c.server.framesOf(20, 0).size(); };
    // One period, one frame: waiting for each beat before the next advance keeps the number exact.
    for (int n = 1; n <= 3; ++n) {
        waitOut(c, period);
        ASSERT_TRUE(spinUntil([&] { return beats() == n; })) << n;
    }
    const test::ReceivedFrame beat = c.server.framesOf(20, 0).last();
    EXPECT_EQ(beat.header.userId, 56);

    waitOut(c, lib::ClientConfig::stableTime); // the session stood: its attempts are forgiven
    // Down for good: no beat while given up.
    c.server.stopListening();
    c.server.closeClient();
    // With the count back at 0, the three rounds climb through 1, 2 and 3 again; the refusal of
    // the third attempt brings the alert.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        ASSERT_TRUE(spinUntil([&] { return c.inject<lib::ISocketService>()->conect_times() == attempt; }));
        waitOut(c, 1000 << (attempt - 1));
    }
    ASSERT_TRUE(spinUntil([&] { return c.alerts() == 1; }));
    // Recorded only from here, so the earlier beats don't count; a running heartbeat would bring
    // three in this stretch.
    test::EventRecorder ticks(c.bus(), {lib::PackSystemToServerHeartBeatEvent::BEAT});
    waitOut(c, 3 * period);
    EXPECT_EQ(ticks.events.size(), 0u) << "the heartbeat stopped with the link";
    lib::ClientConfig::heartBeat = keptBeat;
}

// A server on the class's port that takes every connection and never answers the login, or answers
// it with a code and no body.
struct SilentCase {
    const char* name;
    QByteArray answer; // written after the login arrives; empty: nothing
};

class SilentLogin : public testing::TestWithParam<SilentCase> {};

// The server takes the TCP connection but gives no usable login answer, so it is loginTimeout that
// turns each connection into a failed attempt. Four connections come in all: the first one and
// three attempts.
TEST_P(SilentLogin, TimesOutAsFailedAttemptsAndEndsInTheServerDownAlert) {
    const SilentCase& sc = GetParam();
    LinkClient c;
    const quint16 port = c.server.port();
    c.server.stopListening();
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, port));
    int accepted = 0;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* s = silent.nextPendingConnection()) {
            ++accepted;
            // Each socket answers for itself; using it as the context object drops the handler
            // when it is destroyed.
            QObject::connect(s, &QTcpSocket::readyRead, s, [s, &sc] {
                s->readAll();
                if (!sc.answer.isEmpty()) s->write(sc.answer);
            });
        }
    });
    c.invoke(QStringLiteral("&remote_port=%1").arg(port)); // the last value of a key wins
    ASSERT_TRUE(spinUntil([&] { return accepted == 1; })) << sc.name;
    ASSERT_TRUE(c.waiting()->shown());
    auto socket = c.inject<lib::ISocketService>();
    // Each round first lets the login time out, which raises the count, and then waits out the
    // delay of 1000, 2000 or 4000, which opens the next connection. No alert may show before that
    // delay.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        waitOut(c, lib::ClientConfig::loginTimeout);
        ASSERT_TRUE(spinUntil([&] { return socket->conect_times() == attempt; })) << sc.name << attempt;
        EXPECT_EQ(c.alerts(), 0);
        waitOut(c, 1000 << (attempt - 1));
        ASSERT_TRUE(spinUntil([&] { return accepted == attempt + 1; })) << sc.name << attempt;
    }
    // The fourth connection times out with three attempts already made, and that ends the trying.
    waitOut(c, lib::ClientConfig::loginTimeout);
    ASSERT_TRUE(spinUntil([&] { return c.alerts() == 1; })) << sc.name;
    EXPECT_EQ(c.lastAlert()->vo->type, 32) << "the server-down alert";
    waitOut(c, 120000);
    test::drainEvents();
    EXPECT_EQ(accepted, 4) << "no attempt after giving up";
}

INSTANTIATE_TEST_SUITE_P(All, SilentLogin,
                         testing::Values(SilentCase{"never answers", {}},
                                         SilentCase{"answers code 7 with no body",
                                                    test::ClassroomFrameWriter::response(
                                                        1, 1, 7, {}, 0, {}, 1'700'000'000'000ull)}));

// Every login succeeds here, yet the attempts add up, since 5000 is too short a life for the link
// to clear the count. Otherwise a server that cuts after each login would keep the client
// reconnecting forever.
TEST(LinkUpkeepClient, AServerThatAnswersTheLoginAndThenCutsEndsInTheServerDownAlert) {
    LinkClient c;
    ASSERT_TRUE(c.enterClass());
    auto socket = c.inject<lib::ISocketService>();
    for (int attempt = 1; attempt <= 3; ++attempt) {
        c.server.closeClient();
        ASSERT_TRUE(spinUntil([&] { return socket->conect_times() == attempt; })) << attempt;
        waitOut(c, 1000 << (attempt - 1));
        ASSERT_TRUE(spinUntil([&] { return c.server.connectionCount() == attempt + 1 && c.loggedIn(); }))
            << attempt;
        waitOut(c, 5000); // answered and up for a while, but not long enough to be forgiven
    }
    EXPECT_EQ(c.alerts(), 0);
    // The fourth cut meets a count of 3, so no attempt follows.
    c.server.closeClient();
    ASSERT_TRUE(spinUntil([&] { return c.alerts() == 1; }));
    EXPECT_EQ(c.lastAlert()->vo->type, 32);
    waitOut(c, 120000);
    test::drainEvents();
    EXPECT_EQ(c.server.connectionCount(), 4) << "no attempt after giving up";
}
