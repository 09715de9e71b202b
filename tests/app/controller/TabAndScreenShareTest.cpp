/*
 * Drives the navigation-tab and screen-share commands through the event bus and checks what they
 * leave in the room, setting and stream models and on the media connections. A helper dispatches a
 * parsed notice, the mapped command stores its values and raises further events, and an
 * EventRecorder set up beforehand captures them. A share may come before its connection is up; the
 * connection's success event then has to resume it from the stored room setting. The last suite
 * stands apart and calls the sharerId() parser directly, without the bus.
 */
#include "app/controller/session/FMSNetConnectSuccessed4Mob.h"
#include "app/controller/session/ReSystemSyncNavTab4Mob.h"
#include "app/model/UIModel.h"
#include "lib/controller/system/CheckScreenShareCommand.h"
#include "lib/controller/system/ReSystemSyncScreenShareCommand.h"
#include "lib/controller/system/SyncScrrenShareCommand.h"
#include "lib/events/MainViewEvent.h"
#include "lib/events/NetConnectEvent.h"
#include "lib/events/ScreenShareEvent.h"
#include "lib/events/StreamEvent.h"
#include "lib/events/TopTabSelectedToViewEvent.h"
#include "lib/events/VideoViewEvent.h"
#include "lib/events/packer/system/PackSystemEvent.h"
#include "lib/model/RoomSettingModel.h"
#include "lib/service/parse/system/PackSystemOut_11.h"
#include "lib/service/parse/system/PackSystemOut_9.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"

#include "lib/controller/media/MediaSessionFixture.h"

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;
using test::EventRecorder;
using test::MediaSession;

namespace {

// The number matters beyond signing in: a share named "TalvorCam56" ends in this id, and that is
// what makes it the participant's own share.
constexpr int SELF = 56;
const QString SCREEN_FMS = QStringLiteral("screenFMS");

// The own student in group 2 of a class whose rooms each have a setting record, with the tab and
// screen-share bindings of the mobile table.
class TabAndShare : public testing::Test {
protected:
    void SetUp() override {
        auto& in = s.ctx.injector;
        in.mapSingletonOf<app::IUIModel, app::UIModel>();
        in.mapSingletonOf<IRoomSettingModel, RoomSettingModel>();
        auto& map = s.ctx.commands;
        map.mapEvent<app::ReSystemSyncNavTab4Mob, PackSystemEvent>(PackSystemEvent::SYNC_NAV_TAB);
        map.mapEvent<ReSystemSyncScreenShareCommand, PackSystemEvent>(PackSystemEvent::SYNC_SCREEN_SHARE_ON);
        // A share takes two steps. The notice command stores the values in the setting of the room
        // named and raises SYNC_SCREEN_SHARE; the command bound here then brings the own room's
        // share up to date. Without this binding a notice would be stored but nothing would be
        // connected or played.
        map.mapEvent<SyncScrrenShareCommand, ScreenShareEvent>(ScreenShareEvent::SYNC_SCREEN_SHARE);
        map.mapEvent<app::FMSNetConnectSuccessed4Mob, NetConnectEvent>(NetConnectEvent::SUCCESS);
        // Has to be set before a share is dispatched, because the digits after this base name are
        // read as the sharer's id. It is a static, so the value outlives the fixture.
        ClientConfig::talvorScreenShare = QStringLiteral("TalvorCam");
        s.meeting->screenShareFMS_url = QStringLiteral("rtmp://127.0.0.1/screen");
        // Only these two rooms get a setting record. Tests that use room 7 or 8 depend on the
        // lookup finding nothing there.
        for (int room : {1, MediaSession::kGroup})
            settings()->addRoomSetting(room, std::make_shared<RoomSettingVO>());
    }

    std::shared_ptr<IRoomSettingModel> settings() { return s.get<IRoomSettingModel>(); }
    // No room is passed along: the tests expect the tab to land on whichever room the signed-in
    // user is in.
    void tabNotice(int tab) {
        s.ctx.bus.dispatchEvent(PackSystemEvent(PackSystemEvent::SYNC_NAV_TAB, PackSystemOut_9{tab, 1001}));
    }
    // The default size differs from the 1024 by 768 that the view is given, so a test can tell the
    // stored size from the announced one.
    void shareNotice(int room, const QString& name, bool on, int w = 1920, int h = 1080) {
        s.ctx.bus.dispatchEvent(
            PackSystemEvent(PackSystemEvent::SYNC_SCREEN_SHARE_ON, PackSystemOut_11{room, name, on, w, h}));
    }
    // The order counts: the success handler plays on the connection at once, so it must be up
    // before the event goes out. Tests that call bringUp() alone skip the event, and the share
    // then finds the connection waiting.
    void screenComesUp() {
        s.service->bringUp(SCREEN_FMS);
        s.ctx.bus.dispatchEvent(NetConnectEvent(NetConnectEvent::SUCCESS, SCREEN_FMS));
    }
    // Every "play:" the transport was told on the screen connection.
    QStringList screenPlays() {
        // Stays empty when there is no screen connection. mid(5) cuts the prefix, so
        // "play:TalvorCam1001" is returned as "TalvorCam1001".
        QStringList out;
        if (const auto connection = s.service->connections.value(SCREEN_FMS))
            for (const auto* live : std::as_const(connection->streams))
                for (const QString& call : live->calls)
                    if (call.startsWith(QStringLiteral("play:"))) out << call.mid(5);
        return out;
    }

    MediaSession s;
};

struct TabCase {
    const char* name;
    bool teacherCamera;
    int tab;
    const char* raised; // the view event raised for the tab, beside the selection
    // GoogleTest finds this overload by argument-dependent lookup and prints the case name instead
    // of the raw bytes of the struct.
    friend void PrintTo(const TabCase& c, std::ostream* os) { *os << c.name; }
};

class TabNotice : public TabAndShare, public testing::WithParamInterface<TabCase> {};

TEST_P(TabNotice, StoresTheTabOnTheOwnRoomAndMovesTheScreenOrOnlyTheButtons) {
    const TabCase& c = GetParam();
    s.addSelf({SELF, UserRoleType::MEMBER, MediaSession::kGroup});
    s.get<app::IUIModel>()->setShowTeacherCamera(c.teacherCamera);
    // Created after the user is added, so that events raised by the sign-in cannot get into the
    // list compared below.
    EventRecorder heard(s.ctx.bus, {TopTabSelectedToViewEvent::SELECTED, MainViewEvent::CHANGE_VIEWS_VISIBLE,
                                    VideoViewEvent::UPDATE_BTNS_VISIBLE});
    tabNotice(c.tab);
    EXPECT_EQ(s.get<IRoomModel>()->getRoomById(MediaSession::kGroup)->focusNavigationTab, c.tab) << c.name;
    EXPECT_EQ(s.get<IRoomModel>()->getRoomById(1)->focusNavigationTab, 0) << c.name;
    // The full list is compared: the selection comes first and exactly one view event follows, so
    // raising both view events would fail. It is an ASSERT because the casts below depend on the
    // type found here.
    ASSERT_EQ(heard.types(),
              QStringList({TopTabSelectedToViewEvent::SELECTED, QString::fromLatin1(c.raised)}))
        << c.name;
    EXPECT_EQ(heard.last<TopTabSelectedToViewEvent>(TopTabSelectedToViewEvent::SELECTED)->topTabType, c.tab);
    const fw::Event* view = heard.events.back().get();
    const QVariant value = c.teacherCamera ? static_cast<const VideoViewEvent*>(view)->value
                                           : static_cast<const MainViewEvent*>(view)->value;
    EXPECT_EQ(value.toInt(), c.tab) << c.name;
}

// The camera flag picks the event: tab 2 with the camera on raises the button update, tabs 1, 3
// and 7 with it off raise the view change. Tab 7 shows that no range check is applied. The types
// are written out as literals and must match the event constants exactly, since they are compared
// with the recorded type.
INSTANTIATE_TEST_SUITE_P(
    All, TabNotice,
    testing::Values(TabCase{"media tab on the document switches the screen", false, 1,
                            "com.event.view.MainViewEvent.changeViewsVisible"},
                    TabCase{"blackboard while watching the teacher's camera moves only the buttons", true, 2,
                            "com.event.view.VideoViewEvent.UPDATE_BTNS_VISIBLE"},
                    TabCase{"face time is stored and passed on as it is", false, 3,
                            "com.event.view.MainViewEvent.changeViewsVisible"},
                    TabCase{"a value outside the kinds is stored unchanged", false, 7,
                            "com.event.view.MainViewEvent.changeViewsVisible"}));

TEST_F(TabAndShare, ATabNoticeBeforeTheOwnRoomIsListedChangesNothingAndTheSecondOfTwoWins) {
    // Room 9 is not in the room list, so there is no room to store the tab on, and not even the
    // selection event may go out.
    s.addSelf({SELF, UserRoleType::MEMBER, 9});
    EventRecorder heard(s.ctx.bus,
                        {TopTabSelectedToViewEvent::SELECTED, MainViewEvent::CHANGE_VIEWS_VISIBLE});
    tabNotice(2);
    EXPECT_TRUE(heard.events.empty());

    // Moving the user into a listed room makes the same notice take effect. Tab 2 and then tab 0
    // leave 0 behind, and both are passed on, so the count is 2: notices are not merged.
    s.get<IUserModel>()->userself()->uservo()->roomId = 1;
    tabNotice(2);
    tabNotice(0);
    EXPECT_EQ(s.get<IRoomModel>()->getRoomById(1)->focusNavigationTab, 0);
    EXPECT_EQ(heard.count(MainViewEvent::CHANGE_VIEWS_VISIBLE), 2);
}

TEST_F(TabAndShare, AShareWithoutTheScreenConnectionConnectsOnceAndPlaysAtTheFixedSizeWhenItIsUp) {
    s.addSelf({SELF, UserRoleType::TRIAL, MediaSession::kGroup});
    EventRecorder shown(s.ctx.bus, {StreamEvent::UPDATE_SCREEN_SHARE});
    shareNotice(MediaSession::kGroup, QStringLiteral("TalvorCam1001"), true);
    EXPECT_EQ(s.service->connects, QStringList({SCREEN_FMS}));
    EXPECT_TRUE(shown.events.empty());
    // The setting is filled although nothing can play yet. That matters because the success event
    // names only the connection, so the stream to play has to come from this record.
    const auto setting = settings()->getRoomSettingByRoomId(MediaSession::kGroup);
    EXPECT_EQ(setting->screenWidth, 1920);
    EXPECT_EQ(setting->screenShareStreamName, QStringLiteral("TalvorCam1001"));

    screenComesUp();
    EXPECT_EQ(screenPlays(), QStringList({"TalvorCam1001"}));
    ASSERT_EQ(shown.events.size(), 1u);
    const auto& obj = shown.last<StreamEvent>(StreamEvent::UPDATE_SCREEN_SHARE)->obj;
    ASSERT_TRUE(obj.has_value());
    EXPECT_EQ(obj->stream, s.get<IStreamModel>()->getStream(QStringLiteral("TalvorCam1001")));
    // The event carries 1024 by 768 although the notice said 1920 by 1080; the notice's numbers
    // stay in the setting only.
    EXPECT_EQ(obj->screenWidth, 1024);
    EXPECT_EQ(obj->screenHeight, 768);
    // A trial guest plays with the trial buffers.
    EXPECT_DOUBLE_EQ(s.settingOf(QStringLiteral("TalvorCam1001"))->buffertime, 0.1);
    EXPECT_DOUBLE_EQ(s.settingOf(QStringLiteral("TalvorCam1001"))->buffertimeMax, 1);

    // The same share again: the same stream once more, nothing new opened.
    shareNotice(MediaSession::kGroup, QStringLiteral("TalvorCam1001"), true);
    EXPECT_EQ(screenPlays(), QStringList({"TalvorCam1001"}));
    EXPECT_EQ(shown.events.size(), 2u);
    EXPECT_EQ(s.service->connects.size(), 1);
}

TEST_F(TabAndShare, ShareOffClosesTheStreamOpenedEvenWhenTheNoticeNamesAnotherAndKeepsTheConnection) {
    s.addSelf({SELF, UserRoleType::MEMBER, MediaSession::kGroup});
    // With the connection up beforehand the share plays within the dispatch, needs no success
    // event, and never asks for a connection, so the connect list is still empty at the end.
    s.service->bringUp(SCREEN_FMS);
    EventRecorder shown(s.ctx.bus, {StreamEvent::UPDATE_SCREEN_SHARE});
    shareNotice(MediaSession::kGroup, QStringLiteral("TalvorCam1001"), true);
    ASSERT_NE(s.get<IStreamModel>()->getStream(QStringLiteral("TalvorCam1001")), nullptr);
    // A member gets 0.5 as the upper buffer, where the trial guest in the test before gets 1.
    EXPECT_DOUBLE_EQ(s.settingOf(QStringLiteral("TalvorCam1001"))->buffertimeMax, 0.5);

    // This name was never opened. Closing by the name in the notice would leave TalvorCam1001
    // running, so the command has to find the stream it opened itself.
    shareNotice(MediaSession::kGroup, QStringLiteral("TalvorCam2002"), false);
    EXPECT_EQ(s.get<IStreamModel>()->getStream(QStringLiteral("TalvorCam1001")), nullptr);
    ASSERT_EQ(shown.events.size(), 2u);
    // The end of a share uses the same event type as its start; the missing obj is what tells them
    // apart.
    EXPECT_FALSE(shown.last<StreamEvent>(StreamEvent::UPDATE_SCREEN_SHARE)->obj.has_value());
    EXPECT_TRUE(s.service->hasConnected(SCREEN_FMS));
    EXPECT_TRUE(s.service->connects.isEmpty());
}

TEST_F(TabAndShare, AShareUnderANewNameReplacesTheOneOnShowAndAnotherRoomsNoticeResyncsTheOwn) {
    s.addSelf({SELF, UserRoleType::MEMBER, MediaSession::kGroup});
    s.service->bringUp(SCREEN_FMS);
    EventRecorder shown(s.ctx.bus, {StreamEvent::UPDATE_SCREEN_SHARE});
    shareNotice(MediaSession::kGroup, QStringLiteral("TalvorCam1001"), true);
    shareNotice(MediaSession::kGroup, QStringLiteral("TalvorCam1002"), true);
    const auto streams = s.get<IStreamModel>();
    EXPECT_EQ(streams->getStream(QStringLiteral("TalvorCam1001")), nullptr);
    EXPECT_NE(streams->getStream(QStringLiteral("TalvorCam1002")), nullptr);

    // The main room's share is stored there; the own group, still shared, is shown again.
    shareNotice(1, QStringLiteral("TalvorCam1001"), true);
    EXPECT_TRUE(settings()->getRoomSettingByRoomId(1)->isScreenShare);
    // One event for TalvorCam1001, one for TalvorCam1002 and one for the resync make 3. Replacing
    // a stream therefore raises no separate event without obj in between.
    EXPECT_EQ(shown.events.size(), 3u);
    EXPECT_EQ(shown.last<StreamEvent>(StreamEvent::UPDATE_SCREEN_SHARE)->obj->stream,
              streams->getStream(QStringLiteral("TalvorCam1002")));
}

TEST_F(TabAndShare, AStreamNameOutsideTheSafeAlphabetIsNeitherConnectedNorPlayed) {
    test::LogCapture log;
    s.addSelf({SELF, UserRoleType::MEMBER, MediaSession::kGroup});
    EventRecorder shown(s.ctx.bus, {StreamEvent::UPDATE_SCREEN_SHARE});
    // First without a connection: the slashes and the query must stop the share before it even
    // asks for one.
    shareNotice(MediaSession::kGroup, QStringLiteral("TalvorCam1001/../../admin?x=1"), true);
    EXPECT_TRUE(s.service->connects.isEmpty());
    s.service->bringUp(SCREEN_FMS);
    // Now with the connection up, so only the name check can prevent the play. A single space is
    // enough to be refused.
    shareNotice(MediaSession::kGroup, QStringLiteral("TalvorCam 1001"), true);
    EXPECT_TRUE(screenPlays().isEmpty());
    EXPECT_TRUE(shown.events.empty());
}

TEST_F(TabAndShare, TheOwnShareIsOnlyAnnouncedAfterTheConnectionAndANoticeStillPlaysIt) {
    s.addSelf({SELF, UserRoleType::MEMBER, MediaSession::kGroup});
    EventRecorder heard(s.ctx.bus, {ScreenShareEvent::OPEN_SCREEN_SHARE, StreamEvent::UPDATE_SCREEN_SHARE});
    shareNotice(MediaSession::kGroup, QStringLiteral("TalvorCam56"), true);
    // The success handler reads 56 from the stored name, finds it equal to the own id and raises
    // OPEN_SCREEN_SHARE in place of playing. The later notice takes the other path, which makes no
    // such distinction, and the stream is played.
    screenComesUp();
    EXPECT_EQ(heard.types(), QStringList({ScreenShareEvent::OPEN_SCREEN_SHARE}));
    EXPECT_TRUE(screenPlays().isEmpty());
    shareNotice(MediaSession::kGroup, QStringLiteral("TalvorCam56"), true);
    EXPECT_EQ(screenPlays(), QStringList({"TalvorCam56"}));
}

// The own room 7 has no setting. Room 8 has none either, so its notice ends before
// SYNC_SCREEN_SHARE. Room 1 has one, so the event is raised, but the sync then looks at room 7 and
// finds nothing to play.
TEST_F(TabAndShare, ANoticeForARoomWithoutSettingsOrAnOwnRoomWithoutOneChangesNothing) {
    s.addSelf({SELF, UserRoleType::MEMBER, 7});
    s.service->bringUp(SCREEN_FMS);
    EventRecorder heard(s.ctx.bus, {ScreenShareEvent::SYNC_SCREEN_SHARE, StreamEvent::UPDATE_SCREEN_SHARE});
    shareNotice(8, QStringLiteral("TalvorCam1001"), true);
    EXPECT_TRUE(heard.events.empty());
    shareNotice(1, QStringLiteral("TalvorCam1001"), true);
    EXPECT_EQ(heard.types(), QStringList({ScreenShareEvent::SYNC_SCREEN_SHARE}));
    EXPECT_TRUE(screenPlays().isEmpty());
}

// An id of 0 stands for "no sharer found", whether the base name is missing, no digits follow it
// or the number is too large.
struct SharerCase {
    const char* name;
    const char* base;
    int id;
};

class Sharer : public testing::TestWithParam<SharerCase> {};

TEST_P(Sharer, IsReadFromTheDigitsAfterTheBaseName) {
    EXPECT_EQ(CheckScreenShareCommand::sharerId(QString::fromLatin1(GetParam().name),
                                                QString::fromLatin1(GetParam().base)),
              GetParam().id)
        << GetParam().name;
}

// Reading stops at the first character that is not a digit, so "12x3" gives 12, and text before
// the base name is skipped. 99999999999 does not fit a 32-bit int and gives 0, not a truncated id.
// When the base name occurs twice the first one counts, hence 7.
INSTANTIATE_TEST_SUITE_P(All, Sharer,
                         testing::Values(SharerCase{"TalvorCam1001", "TalvorCam", 1001},
                                         SharerCase{"liveTalvorCam12x3", "TalvorCam", 12},
                                         SharerCase{"OtherCam1001", "TalvorCam", 0},
                                         SharerCase{"TalvorCam", "TalvorCam", 0},
                                         SharerCase{"TalvorCam99999999999", "TalvorCam", 0},
                                         SharerCase{"TalvorCam7TalvorCam8", "TalvorCam", 7}));

} // namespace
