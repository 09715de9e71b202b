/*
 * Runs a full client against a scripted local server and checks how server notices and the various
 * ways out of a class take the session apart. A notice sent by the server travels over the
 * client's socket into its commands and is judged by the bus events, the models and the alert it
 * leaves. The exit cases each bring up an alert, plant leftovers in the session, press the alert's
 * leaving button and then look for remains. Network steps finish later, so tests spin until a
 * state is reached, while the fake timers are advanced by hand.
 */
#include "app/view/MainRoomView.h"
#include "lib/events/LogoutEvent.h"
#include "lib/events/MessageEvent.h"
#include "lib/events/PackSystemToServerHeartBeatEvent.h"
#include "lib/events/UserAudioEvent.h"
#include "lib/events/UserModelEvent.h"
#include "lib/events/UserVideoEvent.h"
#include "lib/model/IHeatBeatModel.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IUserModel.h"
#include "lib/service/socket/SocketService.h"
#include "lib/utils/LanguageUtil.h"
#include "platform/input/KeyMonitor.h"
#include "support/LinkClient.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace vexa;
using test::LinkClient;
using test::spinUntil;

TEST(LinkNotices, TheMainTeachersDroppedLinkClosesHisStreamsTellsTheRoomAndClearsTheMainTeacher) {
    LinkClient c;
    ASSERT_TRUE(c.enterClass());
    auto users = c.inject<lib::IUserModel>();
    ASSERT_TRUE(users->instructor());
    ASSERT_EQ(users->instructor()->userId(), 1001);
    test::EventRecorder heard(c.bus(), {lib::UserVideoEvent::CLOSE, lib::UserAudioEvent::CLOSE,
                                        lib::MessageEvent::MARQUEE, lib::UserVideoEvent::CHECK_SECOND_USER,
                                        lib::UserModelEvent::BE_REMOVED});
    c.server.send(c.server.session()->notice(1, 3, 1001, 1, {}));
    // BE_REMOVED is the first of the five events, yet the full list is compared right after the
    // wait: the rest must come in the same handling of the notice.
    ASSERT_TRUE(spinUntil([&] { return heard.count(lib::UserModelEvent::BE_REMOVED) == 1; }));
    EXPECT_EQ(heard.types(), QStringList({lib::UserModelEvent::BE_REMOVED, lib::UserVideoEvent::CLOSE,
                                          lib::UserAudioEvent::CLOSE, lib::MessageEvent::MARQUEE,
                                          lib::UserVideoEvent::CHECK_SECOND_USER}));
    const auto* marquee = heard.last<lib::MessageEvent>(lib::MessageEvent::MARQUEE);
    EXPECT_EQ(marquee->msgVo.userId, 1001);
    EXPECT_EQ(heard.last<lib::UserAudioEvent>(lib::UserAudioEvent::CLOSE)->userId, 1001);
    EXPECT_FALSE(users->getUser(1001));
    EXPECT_FALSE(users->instructor());
}

TEST(LinkNotices, TheSessionClosedByTheServerTakesTheLinkDownAndItsAlertLeaves) {
    LinkClient c;
    ASSERT_TRUE(c.enterClass());
    // The heartbeat is put in motion by hand so that its later silence shows it was stopped.
    c.inject<lib::IHeatBeatModel>()->start();
    test::EventRecorder heard(c.bus(),
                              {lib::LogoutEvent::LOGOUT, lib::PackSystemToServerHeartBeatEvent::BEAT});
    c.server.send(c.server.session()->notice(1, 2, 0, 0, {}));
    ASSERT_TRUE(spinUntil([&] { return c.alerts() == 1; }));
    EXPECT_FALSE(c.inject<lib::ISocketService>()->connected());
    EXPECT_EQ(c.streams->destroyed, QStringList({"audioFMS", "videoFMS"})) << "the screen share's stays";
    const auto* alert = c.lastAlert();
    EXPECT_EQ(alert->vo->title, "警告");
    EXPECT_EQ(alert->vo->depictStr, "课程结束了。");
    EXPECT_EQ(alert->vo->type, 16);
    ASSERT_EQ(alert->vo->typeArr.size(), 1);
    EXPECT_EQ(alert->vo->typeArr[0].type(), 2);
    c.fakes.timers->advance(20000);
    EXPECT_EQ(heard.count(lib::PackSystemToServerHeartBeatEvent::BEAT), 0) << "nothing to keep alive";
    // Lets pending events run, so a reconnection already on its way would be counted.
    test::drainEvents();
    EXPECT_EQ(c.server.connectionCount(), 1) << "no reconnection";
    c.room()->alertView()->tapSlot(2);
    EXPECT_EQ(heard.count(lib::LogoutEvent::LOGOUT), 1);
}

namespace {

// The ways out of a session and what each leaves behind.
struct ExitRoad {
    const char* name;
    // Brings the client to the alert (or prompt) whose first button leaves.
    std::function<void(LinkClient&)> toTheWayOut;
    bool refusedLogin = false;
    // 0 lets the login through; another value makes the server refuse it with that code.
    int loginCode = 0;
};

class ExitTeardown : public testing::TestWithParam<ExitRoad> {};

} // namespace

TEST_P(ExitTeardown, LeavesNothingOfTheSessionBehind) {
    const ExitRoad& road = GetParam();
    auto scenario = test::ClassroomScenario::standardClass();
    scenario.loginCode = road.loginCode;
    LinkClient c(scenario);
    // A refused login never enters the class, so the client is only invoked and its alert awaited;
    // otherwise the class has to be joined before a way out exists.
    if (road.loginCode) {
        c.invoke();
        ASSERT_TRUE(spinUntil([&] { return c.alerts() == 1; }));
    } else {
        ASSERT_TRUE(c.enterClass());
    }
    road.toTheWayOut(c);
    ASSERT_TRUE(c.room()->alertView()->shown()) << road.name;

    auto socket = std::dynamic_pointer_cast<lib::SocketService>(c.inject<lib::ISocketService>());
    auto system = c.inject<lib::ISystemModel>();
    auto users = c.inject<lib::IUserModel>();
    // Leftovers the exit must clear: a queued frame, a count, a heartbeat.
    if (!socket->connected()) socket->callRemote(c.server.session()->notice(6, 9, 56, 1, {}));
    // A count above zero, so the reset to 0 further down is visible.
    socket->setConect_times(2);
    c.inject<lib::IHeatBeatModel>()->start();

    bool userAtLogout = false, linkAtLogout = false;
    // Samples the state at the moment LOGOUT is raised, inside the button press. The user and the
    // link must still be there then, or listeners could not act on the session they are leaving.
    c.bus().addEventListener(lib::LogoutEvent::LOGOUT, [&](const fw::Event&) {
        userAtLogout = bool(users->userself());
        linkAtLogout = socket->connected() || socket->queuedCount() > 0;
    });
    const int pages = c.fakes.webViews->made;
    // Some roads close media before the button is pressed, as a login elsewhere (-100005) does, so
    // the check asks for more than this number and not for a fixed one.
    const int closedBefore = c.streams->closedAll;
    c.room()->alertView()->tapSlot(2);

    EXPECT_TRUE(userAtLogout) << road.name << ": the logout notice comes before the teardown";
    EXPECT_TRUE(linkAtLogout) << road.name;
    EXPECT_FALSE(socket->connected()) << road.name;
    EXPECT_EQ(socket->queuedCount(), 0) << road.name;
    EXPECT_EQ(socket->conect_times(), 0) << road.name;
    EXPECT_FALSE(socket->attemptPending()) << road.name;
    EXPECT_GT(c.streams->closedAll, closedBefore) << road.name << ": media connections closed";
    EXPECT_FALSE(system->audioNcSuccessed() || system->videoNcSuccessed() || system->loginSuccessed())
        << road.name;
    EXPECT_TRUE(c.inject<lib::IRoomModel>()->getAllRoom().isEmpty()) << road.name;
    EXPECT_FALSE(users->userself()) << road.name;
    EXPECT_FALSE(users->instructor()) << road.name;
    // Made after the press, so only beats from a heartbeat that survived the exit would land here.
    test::EventRecorder ticks(c.bus(), {lib::PackSystemToServerHeartBeatEvent::BEAT});
    c.fakes.timers->advance(60000);
    EXPECT_TRUE(ticks.events.empty()) << road.name << ": the heartbeat stopped";
    EXPECT_EQ(c.fakes.webViews->made, pages + 1) << road.name << ": the login page again";
}

// The two refusals need no step of their own: the refused login has already brought up the alert.
INSTANTIATE_TEST_SUITE_P(
    Roads, ExitTeardown,
    testing::Values(ExitRoad{"the back key",
                             [](LinkClient& c) { c.inject<platform::KeyMonitor>()->keyDown(Qt::Key_Back); }},
                    ExitRoad{"a lost media connection",
                             [](LinkClient& c) {
                                 c.bus().dispatchEvent(
                                     lib::NetConnectEvent(lib::NetConnectEvent::ERROR, "screenFMS"));
                             }},
                    ExitRoad{"the session closed by the server",
                             [](LinkClient& c) {
                                 c.server.send(c.server.session()->notice(1, 2, 0, 0, {}));
                                 // A failed assertion here leaves only the lambda; the shown check
                                 // after the call then stops the test.
                                 ASSERT_TRUE(spinUntil([&] { return c.alerts() == 1; }));
                             }},
                    ExitRoad{"logged in elsewhere", [](LinkClient&) {}, true, -100005},
                    ExitRoad{"a refusal without a row", [](LinkClient&) {}, true, -100009}));
