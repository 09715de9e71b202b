/*
 * Checks what the client's commands do around its server link: losing it, keeping it alive,
 * refusing a bad port, and telling the user about errors. The fixture runs the command table over
 * session models, a recording socket and injected fakes; a test dispatches events on the bus and
 * reads the outcome from the socket's frames and counters, the stream counter and the recorded
 * events. Sound volume and client configuration are shared by the whole process, so a test that
 * depends on one sets it before raising its event.
 */
#include "app/controller/BootstrapCommands.h"
#include "app/model/UIModel.h"
#include "framework/CommandMap.h"
#include "lib/constants/UserRoleType.h"
#include "lib/controller/error/NoMicCommand.h"
#include "lib/events/AlertEvent.h"
#include "lib/events/MessageEvent.h"
#include "lib/events/NetConnectEvent.h"
#include "lib/events/PackSystemToServerHeartBeatEvent.h"
#include "lib/events/UserAudioEvent.h"
#include "lib/events/UserModelEvent.h"
#include "lib/events/UserVideoEvent.h"
#include "lib/events/WaitingViewEvent.h"
#include "lib/events/packer/meeting/PackMeetingEvent.h"
#include "lib/events/packer/meeting/PackMeetingToServerEvent.h"
#include "lib/media/SoundManager.h"
#include "lib/service/socket/PackErrorMessageEvent.h"
#include "lib/service/socket/SocketEvent.h"
#include "lib/service/stream/IStreamService.h"
#include "lib/utils/ClientConfig.h"
#include "lib/utils/LanguageUtil.h"
#include "platform/ApplicationQuit.h"
#include "platform/net/RecordingBrowser.h"
#include "support/JoinRoadContext.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;
using test::JoinRoadContext;
using test::RecordingSocket;

namespace {

// Reports no connection at any time; only the number of full closures is kept, as the sign that
// the session's media was given up.
class CountingStreams final : public IStreamService {
public:
    void disConnectAll() override { ++closedAll; }
    void connect(const QString&, const QString&, std::function<void()>) override {}
    void reTryConnect(const QString&) override {}
    std::shared_ptr<platform::media::IMediaConnection> getNc(const QString&) const override {
        return nullptr;
    }
    void distory(const QString&) override {}
    bool hasConnected(const QString&) const override { return false; }
    int closedAll = 0;
};

// The mobile command table over the session models and a recording socket.
class LinkCommands : public testing::Test {
protected:
    void SetUp() override {
        ctx.injector.mapSingletonOf<app::IUIModel, app::UIModel>();
        ctx.injector.mapValue<IStreamService>(streams);
        // The alerts' exits: the commands declare them, these tests never press them.
        ctx.injector.mapValue<platform::ISystemBrowser>(std::make_shared<platform::RecordingBrowser>());
        // An empty quit action, so a command that asks for the application's end can't stop the
        // test run.
        ctx.injector.mapValue(std::make_shared<platform::ApplicationQuit>([] {}));
        app::BootstrapCommands::run(ctx.commands);
        ctx.signIn(56, UserRoleType::MEMBER, 1);
    }
    void raise(const QString& type) { ctx.bus.dispatchEvent(SocketEvent(type)); }

    JoinRoadContext ctx;
    std::shared_ptr<CountingStreams> streams = std::make_shared<CountingStreams>();
    // Listens from construction, before SetUp runs, and has to be declared after ctx because it
    // takes the context's bus.
    test::EventRecorder heard{
        ctx.bus, {WaitingViewEvent::SHOW_WAITING, PackMeetingToServerEvent::CONNECT, AlertEvent::OPEN}};
};

// One loss of the link: before is the number of attempts already counted, and the three flags say
// whether the overlay shows, a delayed attempt is left waiting, and the client gives up.
struct LossCase {
    const char* name;
    QString type;
    int before;
    bool overlay, attempt, givesUp;
};

class SocketLoss : public LinkCommands, public testing::WithParamInterface<LossCase> {};

} // namespace

TEST_P(SocketLoss, CountsAnAttemptThatWaitsOrGivesUp) {
    const LossCase& c = GetParam();
    ctx.socket->times = c.before;
    // The volume lives in a singleton; starting from 1 makes a later 0 the work of this loss.
    SoundManager::getInstance().setGlobalVolume(1);
    raise(c.type);
    EXPECT_EQ(heard.count(WaitingViewEvent::SHOW_WAITING), c.overlay ? 1 : 0) << c.name;
    EXPECT_EQ(heard.count(PackMeetingToServerEvent::CONNECT), 0) << c.name << ": never at once";
    EXPECT_EQ(ctx.socket->attemptPending(), c.attempt) << c.name;
    if (c.attempt) {
        EXPECT_EQ(ctx.socket->times, c.before + 1) << c.name;
        // The wait doubles with each counted attempt: 0 before gives 1000, 1 gives 2000, 2 gives
        // 4000.
        EXPECT_EQ(ctx.socket->attemptDelays, QList<int>({1000 << c.before})) << c.name;
        // Only running the waiting attempt leads to the connect request, and the login frame goes
        // out with it.
        ctx.socket->fireAttempt();
        EXPECT_EQ(heard.count(PackMeetingToServerEvent::CONNECT), 1) << c.name;
        EXPECT_EQ(ctx.socket->connects.size(), 1) << c.name;
        EXPECT_EQ(ctx.socket->kinds(), QStringList({"1/1"})) << c.name;
    }
    EXPECT_EQ(heard.count(AlertEvent::OPEN), c.givesUp ? 1 : 0) << c.name;
    EXPECT_EQ(ctx.socket->disconnects, c.givesUp ? 1 : 0) << c.name;
    EXPECT_EQ(streams->closedAll, c.givesUp ? 1 : 0) << c.name;
    EXPECT_EQ(SoundManager::getInstance().getGlobalVolume() == 0, c.givesUp) << c.name;
}

// Three attempts are the limit, so a count of 3 gives up. At that point an error still raises the
// overlay while a close does not; below it both behave alike.
INSTANTIATE_TEST_SUITE_P(
    Road, SocketLoss,
    testing::Values(LossCase{"error, none made", SocketEvent::ERROR, 0, true, true, false},
                    LossCase{"error, two made", SocketEvent::ERROR, 2, true, true, false},
                    LossCase{"error, all made", SocketEvent::ERROR, 3, true, false, true},
                    LossCase{"close, none made", SocketEvent::CLOSE, 0, true, true, false},
                    LossCase{"close, one made", SocketEvent::CLOSE, 1, true, true, false},
                    LossCase{"close, all made", SocketEvent::CLOSE, 3, false, false, true}));

TEST_F(LinkCommands, AnAttemptAfterTheSessionWasLeftSendsNothing) {
    raise(SocketEvent::CLOSE);
    // The attempt was scheduled by the close above and outlives the user; when it runs it finds no
    // own user and must raise no connect.
    ctx.users()->setUserself(nullptr);
    ctx.socket->fireAttempt();
    EXPECT_EQ(heard.count(PackMeetingToServerEvent::CONNECT), 0);
}

TEST_F(LinkCommands, TheHeartbeatTickSendsTheOwnUsersRequestAndNothingWithoutOne) {
    ctx.bus.dispatchEvent(PackSystemToServerHeartBeatEvent(PackSystemToServerHeartBeatEvent::BEAT));
    ASSERT_EQ(ctx.socket->kinds(), QStringList({"20/0"}));
    // The header carries the signed-in user, 56 from SetUp.
    EXPECT_EQ(RecordingSocket::headerUser(ctx.socket->frames[0]), 56);
    EXPECT_EQ(ctx.socket->frames[0].at(4), char(8)) << "magic";
    EXPECT_EQ(ctx.socket->frames[0].at(5), char(4)) << "protocol type";
    ctx.users()->setUserself(nullptr);
    ctx.bus.dispatchEvent(PackSystemToServerHeartBeatEvent(PackSystemToServerHeartBeatEvent::BEAT));
    // Still the one frame from the first tick.
    EXPECT_EQ(ctx.socket->frames.size(), 1);
}

TEST_F(LinkCommands, AnotherRoomsDroppedUserLosesHisStreamsQuietlyAndAnUnknownOneOnlyTheCount) {
    // User 70 sits in room 2 while the own user is in room 1, so the marquee and the second-user
    // check stay out; he is set as speaking, and an audio close follows his removal.
    auto other = ctx.addUser(70, UserRoleType::MEMBER, 2);
    other->uservo()->isSpeakOn = true;
    test::EventRecorder notices(ctx.bus, {UserVideoEvent::CLOSE, UserAudioEvent::CLOSE, MessageEvent::MARQUEE,
                                          UserVideoEvent::CHECK_SECOND_USER, UserModelEvent::BE_REMOVED});
    PackMeetingObj obj;
    obj.roomId = 2;
    obj.userId = 70;
    ctx.bus.dispatchEvent(PackMeetingEvent(PackMeetingEvent::PACK_MEETING_DISCONNECT, obj));
    EXPECT_EQ(notices.types(), QStringList({UserModelEvent::BE_REMOVED, UserAudioEvent::CLOSE}));
    EXPECT_FALSE(ctx.users()->getUser(70));

    notices.clear();
    // User 71 was never added: the removal notice is still raised, but no stream is closed for
    // him.
    obj.userId = 71;
    ctx.bus.dispatchEvent(PackMeetingEvent(PackMeetingEvent::PACK_MEETING_DISCONNECT, obj));
    EXPECT_EQ(notices.types(), QStringList({UserModelEvent::BE_REMOVED}));
}

TEST_F(LinkCommands, AMediaConnectionErrorGivesOneAlertEachTime) {
    ctx.bus.dispatchEvent(NetConnectEvent(NetConnectEvent::ERROR, "screenFMS"));
    ctx.bus.dispatchEvent(NetConnectEvent(NetConnectEvent::ERROR, "audioFMS"));
    // Two errors in a row give two alerts; they are not merged, and both connection names lead to
    // one.
    ASSERT_EQ(heard.count(AlertEvent::OPEN), 2);
    const auto* alert = heard.last<AlertEvent>(AlertEvent::OPEN);
    EXPECT_EQ(alert->vo->title, QString());
    EXPECT_EQ(alert->vo->type, 64);
    EXPECT_FALSE(alert->vo->closeIsShow);
    EXPECT_EQ(alert->vo->typeArr.size(), 1);
}

TEST_F(LinkCommands, APortOutsideTheTcpRangeIsNeitherConnectedNorQueuedAndItsAlertHasAKind) {
    // A TCP port ends at 65535, so 70000 can't be dialled; the request must stop before the socket
    // sees a connect or a frame.
    ctx.meeting()->remote_port = 70000;
    ctx.bus.dispatchEvent(PackMeetingToServerEvent(PackMeetingToServerEvent::CONNECT,
                                                   ctx.users()->userself()->uservo(), ctx.meeting()));
    EXPECT_TRUE(ctx.socket->connects.isEmpty());
    EXPECT_TRUE(ctx.socket->frames.isEmpty());
    ASSERT_EQ(heard.count(AlertEvent::OPEN), 1);
    EXPECT_EQ(heard.last<AlertEvent>(AlertEvent::OPEN)->vo->type, 32);
}

TEST_F(LinkCommands, OutOfTimeStopsTheHeartbeatAndTheSessionOverCodeIsOnlyAnAlert) {
    const int keptTime = ClientConfig::heartBeatTime;
    ClientConfig::heartBeatTime = 5000;
    // Started first, since silence proves nothing about a heartbeat that never ran.
    ctx.injector.getInstance<IHeatBeatModel>()->start();
    test::EventRecorder ticks(ctx.bus, {PackSystemToServerHeartBeatEvent::BEAT});
    ctx.bus.dispatchEvent(PackErrorMessageEvent(PackErrorMessageEvent::PACK_ERROR_MESSAGE, -100006));
    // At 5000 a beat this stretch would hold twelve beats.
    ctx.timers->advance(60000);
    EXPECT_TRUE(ticks.events.empty());
    EXPECT_EQ(ctx.socket->disconnects, 1);

    heard.clear();
    ctx.bus.dispatchEvent(PackErrorMessageEvent(PackErrorMessageEvent::PACK_ERROR_MESSAGE, 111113));
    ASSERT_EQ(heard.count(AlertEvent::OPEN), 1);
    const auto* over = heard.last<AlertEvent>(AlertEvent::OPEN);
    EXPECT_EQ(over->vo->title, LanguageUtil::getInstance().getText(589)) << "not a class name";
    EXPECT_EQ(over->vo->depictStr, LanguageUtil::getInstance().getText(111113));
    // Still the one disconnect from the first code: 111113 leaves the link as it is.
    EXPECT_EQ(ctx.socket->disconnects, 1);
    ClientConfig::heartBeatTime = keptTime;
}

TEST_F(LinkCommands, NoMicrophoneIsAnAlertToConfirm) {
    ctx.commands.execute<NoMicCommand>();
    ASSERT_EQ(heard.count(AlertEvent::OPEN), 1);
    const auto* alert = heard.last<AlertEvent>(AlertEvent::OPEN);
    EXPECT_EQ(alert->vo->title, LanguageUtil::getInstance().getText(596));
    EXPECT_EQ(alert->vo->depictStr, LanguageUtil::getInstance().getText(597));
    EXPECT_FALSE(alert->vo->closeIsShow);
    ASSERT_EQ(alert->vo->typeArr.size(), 1);
    EXPECT_EQ(alert->vo->typeArr[0].type(), 2);
    alert->vo->typeArr[0].callBack()(); // only closes
}
