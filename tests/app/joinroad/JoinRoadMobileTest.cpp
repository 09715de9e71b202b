/*
 * Plays the server's side of joining a room: replies are dispatched as packer events, the client's
 * commands answer with frames on a recording socket, and the tests compare those frames as
 * module/command strings such as 6/1. The steps form a chain in which a reply triggers further
 * requests: the meeting reply leads to 7/14 and 6/1, the own join notice to 2/3, and the room list
 * at the end sets the logged-in flag. The steps share the user registry, the room model and the
 * system model, so the tests sign the own user in before the first reply.
 */
#include "app/controller/BootstrapCommands.h"
#include "app/model/UIModel.h"
#include "lib/constants/UserRoleType.h"
#include "lib/events/ChatInputPanelEvent.h"
#include "lib/events/ChatOutPanelEvent.h"
#include "lib/events/CheckUserStreamsEvent.h"
#include "lib/events/LoginEvent.h"
#include "lib/events/MainViewEvent.h"
#include "lib/events/MaintTeacherEvent.h"
#include "lib/events/MeetingEvent.h"
#include "lib/events/MenuViewEvent.h"
#include "lib/events/MessageEvent.h"
#include "lib/events/TopStatusContainerEvent.h"
#include "lib/events/UserEvent.h"
#include "lib/events/UserListEvent.h"
#include "lib/events/VideoViewEvent.h"
#include "lib/events/http/HttpUserGetPhotoEvent.h"
#include "lib/events/packer/meeting/PackMeetingEvent.h"
#include "lib/events/packer/room/PackRoomGetInitDataEvent.h"
#include "lib/events/packer/room/PackRoomGetRoomListEvent.h"
#include "lib/events/packer/room/PackRoomToServerGetRoomListEvent.h"
#include "lib/events/packer/user/PackUserGetRoomUsersEvent.h"
#include "lib/events/packer/user/PackUserJoinRoomEvent.h"
#include "lib/model/vo/MeetingVO.h"
#include "lib/utils/ClientConfig.h"
#include "support/JoinRoadContext.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;
using test::JoinRoadContext;
using test::RecordingSocket;

namespace {

// The mobile command table over the session models and a recording socket.
class JoinRoadMobile : public testing::Test {
protected:
    // The UI model is mapped before the command table is run, so that it is in place for the
    // commands, and as a singleton, so that ui() hands out the same object they get. GoogleTest
    // builds a new fixture for each test, so no session carries over.
    void SetUp() override {
        ctx.injector.mapSingletonOf<app::IUIModel, app::UIModel>();
        app::BootstrapCommands::run(ctx.commands);
    }

    // Sends the reply that starts the chain, with the user's record inside it. In response the
    // mode change is told to the client before the join request goes out.
    void meetingReply(int userId, int role, int roomId, int classMode, int mainTeacher = 0) {
        PackMeetingObj obj;
        obj.user = JoinRoadContext::record(userId, role, roomId);
        obj.user->mainTeacher = mainTeacher;
        obj.currentClassMode = classMode;
        obj.currentSessionMode = 102;
        ctx.bus.dispatchEvent(PackMeetingEvent(PackMeetingEvent::PACK_MEETING_CONNECTED, obj));
    }
    void joinNotice(UserVOPtr record) {
        PackUserOut_4 out;
        // The room id is read before the record is moved from on the next line; after the move the
        // pointer is null and could not be dereferenced.
        out.roomId = record->roomId;
        out.uservo = std::move(record);
        ctx.bus.dispatchEvent(PackUserJoinRoomEvent(PackUserJoinRoomEvent::PACK_USER_JION_ROOM, out));
    }
    // The hoster is the user id of the room's host, and the settings object keeps its defaults.
    // The tab is the view that the client is told to switch to.
    void initData(int roomId, int hoster, int tab = 1) {
        PackRoomOt_3 data;
        data.room = JoinRoadContext::room(roomId, hoster);
        data.roomSetting = std::make_shared<RoomSettingVO>();
        data.currentTab = tab;
        ctx.bus.dispatchEvent(PackRoomGetInitDataEvent(PackRoomGetInitDataEvent::GET_INIT_DATA, data));
    }
    // The reply itself carries room 9999, the number that also stands in the header of request
    // 6/5, while the records inside name the rooms their users are in.
    void userList(QList<UserVOPtr> users) {
        PackUser0ut_5 out;
        out.roomId = 9999;
        out.uservos = std::move(users);
        ctx.bus.dispatchEvent(
            PackUserGetRoomUsersEvent(PackUserGetRoomUsersEvent::PACK_USER_GET_USER_LIST, out));
    }
    // The last reply of the chain. The user records are optional: they update participants who are
    // already registered and do not add new ones.
    void roomList(QList<RoomVOPtr> rooms, QList<UserVOPtr> users = {}) {
        PackRoomOt_4 out;
        out.roomList = std::move(rooms);
        out.userList = std::move(users);
        ctx.bus.dispatchEvent(PackRoomGetRoomListEvent(PackRoomGetRoomListEvent::GET_ROOM_LIST, out));
    }
    std::shared_ptr<app::IUIModel> ui() { return ctx.injector.getInstance<app::IUIModel>(); }

    JoinRoadContext ctx;
};

// The first room list settles things once: the marquee message, the stream check and the teacher
// setup are sent ahead of the login event, so a listener to the login comes after them. A second
// list repeats the hands-up button and the login event and nothing else from the watched types.
TEST_F(JoinRoadMobile, TheWholeRoadOnRepliesSendsEachRequestOnceAndEndsLoggedIn) {
    ctx.signIn(56, UserRoleType::MEMBER, 1);
    test::EventRecorder heard(ctx.bus, {CheckUserStreamsEvent::CHECK_AUDIO_VIDEO, MaintTeacherEvent::INIT,
                                        MessageEvent::MARQUEE, LoginEvent::LOGIN_SUCCESSED,
                                        MenuViewEvent::SHOW_HANDSUP_BTN, MenuViewEvent::HIDE_HANDSUP_BTN});
    meetingReply(56, UserRoleType::MEMBER, 1, 1);
    EXPECT_EQ(ctx.socket->kinds(), QStringList({"7/14", "6/1"}));
    // Having sent the join request is not a login yet; the flag stays false until the room list
    // arrives.
    EXPECT_FALSE(ctx.system()->loginSuccessed());
    joinNotice(JoinRoadContext::record(56, UserRoleType::MEMBER, 1));
    initData(1, 9);
    userList({JoinRoadContext::record(9, UserRoleType::TEACHER, 1), JoinRoadContext::record(56, 1, 1)});
    EXPECT_EQ(ctx.socket->kinds(), QStringList({"7/14", "6/1", "2/3", "6/5", "2/4"}));
    // Frame 3 is the 6/5 request, whose header names 9999 and not room 1. Frame 2 is the 2/3
    // request, whose first body number is the room that was joined.
    EXPECT_EQ(RecordingSocket::headerRoom(ctx.socket->frames[3]), 9999);
    EXPECT_EQ(RecordingSocket::bodyInt(ctx.socket->frames[2], 0), 1);
    // None of the watched events may go out before the last reply, although the user list has
    // already been delivered.
    EXPECT_TRUE(heard.events.empty());

    roomList({JoinRoadContext::room(1, 9)});
    EXPECT_TRUE(ctx.system()->loginSuccessed());
    EXPECT_EQ(heard.types(), QStringList({MessageEvent::MARQUEE, CheckUserStreamsEvent::CHECK_AUDIO_VIDEO,
                                          MaintTeacherEvent::INIT, MenuViewEvent::SHOW_HANDSUP_BTN,
                                          LoginEvent::LOGIN_SUCCESSED}));
    const auto* check = heard.last<CheckUserStreamsEvent>(CheckUserStreamsEvent::CHECK_AUDIO_VIDEO);
    EXPECT_EQ(check->roomId, 1);
    EXPECT_EQ(check->userId, 56);
    // User 9 was registered through the user list. Both the initial data and the room list name
    // him as host of room 1, and the id still stands in his list once.
    EXPECT_EQ(ctx.users()->getUser(9)->uservo()->hostIds, QList<int>({1}));

    heard.clear();
    roomList({JoinRoadContext::room(1, 9)});
    EXPECT_EQ(heard.types(), QStringList({MenuViewEvent::SHOW_HANDSUP_BTN, LoginEvent::LOGIN_SUCCESSED}));
}

// The own user is main teacher and trial user at once. The settling step for the teacher is
// recognised by its log line, which must be absent (-1), while the line of the audio step must be
// present. The trial role turns the hands-up event into HIDE, and no SHOW is sent beside it.
TEST_F(JoinRoadMobile, TheMainTeacherDoesNotSettleHimselfAndTrialUsersSeeNoHandsUp) {
    test::LogCapture log;
    ctx.signIn(56, UserRoleType::TRIAL, 1);
    ctx.users()->getUser(56)->uservo()->mainTeacher = 1;
    test::EventRecorder heard(ctx.bus, {MenuViewEvent::SHOW_HANDSUP_BTN, MenuViewEvent::HIDE_HANDSUP_BTN});
    roomList({JoinRoadContext::room(1, 9)});
    EXPECT_EQ(heard.types(), QStringList({MenuViewEvent::HIDE_HANDSUP_BTN}));
    EXPECT_EQ(log.indexOf(QStringLiteral("主讲老师 ReRoomGetRoomListCommand")), -1);
    EXPECT_GE(log.indexOf(QStringLiteral("audio ReRoomGetRoomListCommand InitUsersAudioCommand")), 0);
}

// Both replies are answered in full, so 7/14 and 6/1 go out twice, but one timer is pending at the
// end: the second reply must not start a second heartbeat next to the first.
TEST_F(JoinRoadMobile, TwoMeetingRepliesJoinTwiceAndRunOneHeartbeat) {
    // These values are static and shared by the whole process, so they are kept here and put back
    // at the end. The checks in between are EXPECTs, which go on after a failure; an ASSERT would
    // return before the values are restored.
    const int keptBeat = ClientConfig::heartBeat, keptTime = ClientConfig::heartBeatTime;
    ClientConfig::heartBeat = 1;
    ClientConfig::heartBeatTime = 5000;
    ctx.signIn(56, UserRoleType::MEMBER, 3);
    test::EventRecorder modes(ctx.bus, {MeetingEvent::MEETING_MODE_CHANGE});
    bool modeBeforeJoin = false;
    // Runs while a frame is being sent, and so sees which events had gone out by then. At the
    // first 6/1 the mode change must have been heard once. The "or" keeps that result for the
    // second join, when the count may already be 2.
    ctx.socket->onFrame = [&](const QByteArray& f) {
        if (RecordingSocket::command(f) == 1 && RecordingSocket::module(f) == 6)
            modeBeforeJoin = modes.count(MeetingEvent::MEETING_MODE_CHANGE) == 1 || modeBeforeJoin;
    };
    meetingReply(56, UserRoleType::MEMBER, 3, 2);
    meetingReply(56, UserRoleType::MEMBER, 3, 2);
    EXPECT_EQ(ctx.socket->kinds(), QStringList({"7/14", "6/1", "7/14", "6/1"}));
    // Frame 1 is the first 6/1 request, and its second body number is the room id.
    EXPECT_EQ(RecordingSocket::bodyInt(ctx.socket->frames[1], 1), 3);
    EXPECT_TRUE(modeBeforeJoin);
    EXPECT_EQ(ctx.timers->pendingCount(), 1);
    ClientConfig::heartBeat = keptBeat;
    ClientConfig::heartBeatTime = keptTime;
}

// The own participant is replaced, not moved: userself() gives another object afterwards, so a
// pointer taken before the notice no longer is the own participant. The registry's room lists
// follow, with user 56 gone from room 1 and listed once in room 4, and the 2/3 request asks for
// room 4.
TEST_F(JoinRoadMobile, AnOwnJoinNoticeIntoAnotherRoomMakesANewOwnParticipantAndAsksForThatRoom) {
    auto old = ctx.signIn(56, UserRoleType::MEMBER, 1);
    joinNotice(JoinRoadContext::record(56, UserRoleType::MEMBER, 4));
    auto self = ctx.users()->userself();
    EXPECT_NE(self, old);
    EXPECT_EQ(self->roomId(), 4);
    ASSERT_EQ(ctx.socket->kinds(), QStringList({"2/3"}));
    EXPECT_EQ(RecordingSocket::bodyInt(ctx.socket->frames[0], 0), 4);
    EXPECT_EQ(ctx.users()->getUIdsByRoomId(4), QList<int>({56}));
    EXPECT_TRUE(ctx.users()->getUIdsByRoomId(1).isEmpty());
}

// The own user is in room 4. User 60 enters room 5 and causes the two list updates; user 61 enters
// room 4 and causes the marquee and the stream check as well. Neither notice sends a frame, since
// 2/3 follows the own notice.
TEST_F(JoinRoadMobile, AnotherUsersJoinNoticeGreetsAndChecksStreamsOnlyInTheOwnRoom) {
    ctx.signIn(56, UserRoleType::MEMBER, 4);
    test::EventRecorder heard(ctx.bus, {UserListEvent::UPDATE, UserEvent::UPDATE_JOIN_ROOM,
                                        MessageEvent::MARQUEE, CheckUserStreamsEvent::CHECK_AUDIO_VIDEO});
    joinNotice(JoinRoadContext::record(60, UserRoleType::MEMBER, 5));
    EXPECT_EQ(heard.types(), QStringList({UserListEvent::UPDATE, UserEvent::UPDATE_JOIN_ROOM}));
    heard.clear();
    joinNotice(JoinRoadContext::record(61, UserRoleType::MEMBER, 4));
    EXPECT_EQ(heard.types(), QStringList({UserListEvent::UPDATE, UserEvent::UPDATE_JOIN_ROOM,
                                          MessageEvent::MARQUEE, CheckUserStreamsEvent::CHECK_AUDIO_VIDEO}));
    EXPECT_EQ(heard.last<MessageEvent>(MessageEvent::MARQUEE)->msgVo.userId, 61);
    EXPECT_TRUE(ctx.socket->frames.isEmpty());
}

// The host mark is found by comparing the user with the host of the room he enters, so the rooms
// have to be added first. It must land on the object in the registry, whether that was there
// before, as for user 57, or is created by the notice, as for user 9.
TEST_F(JoinRoadMobile, AHostEnteringHisRoomIsMarkedOnTheRegisteredRecord) {
    ctx.signIn(56, UserRoleType::MEMBER, 1);
    ctx.rooms()->addRoom(JoinRoadContext::room(1, 9));
    ctx.rooms()->addRoom(JoinRoadContext::room(4, 57));
    auto registered = ctx.addUser(57, UserRoleType::MEMBER, 4); // already in room 4: no new object
    joinNotice(JoinRoadContext::record(57, UserRoleType::MEMBER, 4));
    EXPECT_EQ(ctx.users()->getUser(57), registered);
    EXPECT_EQ(registered->uservo()->hostIds, QList<int>({4}));
    joinNotice(JoinRoadContext::record(9, UserRoleType::TEACHER, 1)); // unknown before
    EXPECT_EQ(ctx.users()->getUser(9)->uservo()->hostIds, QList<int>({1}));
    joinNotice(JoinRoadContext::record(58, UserRoleType::MEMBER, 7)); // a room not held
    EXPECT_TRUE(ctx.users()->getUser(58)->uservo()->hostIds.isEmpty());
}

TEST_F(JoinRoadMobile, ANewParticipantsRecordIsTheRegistrysOwnNotTheNotices) {
    ctx.signIn(56, UserRoleType::MEMBER, 1);
    // The const covers the pointer and not the record, so the fields can still be changed further
    // down.
    const UserVOPtr notice = JoinRoadContext::record(60, UserRoleType::MEMBER, 1);
    joinNotice(notice);
    // Whoever still holds the notice's record cannot move the registered participant behind the
    // registry's back (its room lists would no longer match its record).
    notice->roomId = 9;
    notice->nickName = QStringLiteral("changed");
    const IUserPtr registered = ctx.users()->getUser(60);
    ASSERT_TRUE(registered);
    EXPECT_EQ(registered->uservo()->roomId, 1);
    EXPECT_NE(registered->uservo()->nickName, QStringLiteral("changed"));
    EXPECT_TRUE(ctx.users()->getUIdsByRoomId(1).contains(60));
}

// The role is checked before anything is registered, so user 70 leaves no participant and no list
// update behind, just the log line.
TEST_F(JoinRoadMobile, AJoinNoticeOfAnUnknownRoleIsLoggedAndSkipped) {
    test::LogCapture log;
    ctx.signIn(56, UserRoleType::MEMBER, 1);
    test::EventRecorder heard(ctx.bus, {UserListEvent::UPDATE});
    joinNotice(JoinRoadContext::record(70, 5, 1));
    EXPECT_FALSE(ctx.users()->getUser(70));
    EXPECT_TRUE(heard.events.empty());
    EXPECT_GE(log.indexOf(QStringLiteral("unknown role 5 of user 70")), 0);
}

// The registry also answers queries by role, so a changed role has to move the user between those
// lists: user 60 goes from AUDITOR to MEMBER and must show up under the new role and not the old
// one. User 61 keeps his role because 5 is unknown, and user 99 is not registered by the list.
TEST_F(JoinRoadMobile, TheRoomListFilesRoleChangesThroughTheRegistryAndSkipsUnknownOnes) {
    test::LogCapture log;
    ctx.signIn(56, UserRoleType::MEMBER, 1);
    ctx.addUser(60, UserRoleType::AUDITOR, 1);
    ctx.addUser(61, UserRoleType::MEMBER, 1);
    auto promoted = JoinRoadContext::record(60, UserRoleType::MEMBER, 1, QStringLiteral("New Nick"));
    roomList({JoinRoadContext::room(1, 9)}, {promoted, JoinRoadContext::record(61, 5, 1),
                                             JoinRoadContext::record(99, UserRoleType::MEMBER, 1)});
    EXPECT_EQ(ctx.users()->getUser(60)->uservo()->role, UserRoleType::MEMBER);
    EXPECT_EQ(ctx.users()->getUser(60)->uservo()->nickName, QStringLiteral("New Nick"));
    EXPECT_TRUE(ctx.users()->getUIdsByRoomId(1, QList<int>{UserRoleType::AUDITOR}).isEmpty());
    EXPECT_TRUE(ctx.users()->getUIdsByRoomId(1, QList<int>{UserRoleType::MEMBER}).contains(60));
    EXPECT_EQ(ctx.users()->getUser(61)->uservo()->role, UserRoleType::MEMBER);
    EXPECT_GE(log.indexOf(QStringLiteral("unknown role 5 of user 61")), 0);
    EXPECT_FALSE(ctx.users()->getUser(99));
}

// Room 4 stands second in the list, so the expected host 57 proves that the own room is picked and
// not the first one, whose host is 9. The camera choice is set before the initial data, because it
// also suppresses the tab switch there.
TEST_F(JoinRoadMobile, WithTheTeachersCameraChosenTheListShowsTheRoomsHostAndNoTabSwitch) {
    ctx.signIn(56, UserRoleType::MEMBER, 4);
    ui()->setShowTeacherCamera(true);
    test::EventRecorder heard(ctx.bus, {VideoViewEvent::SHOW_TEACHER, HttpUserGetPhotoEvent::GET_PHOTO,
                                        MainViewEvent::CHANGE_VIEWS_VISIBLE});
    initData(4, 57);
    EXPECT_EQ(heard.count(MainViewEvent::CHANGE_VIEWS_VISIBLE), 0);
    roomList({JoinRoadContext::room(1, 9), JoinRoadContext::room(4, 57)});
    const auto* head = heard.last<VideoViewEvent>(VideoViewEvent::SHOW_TEACHER);
    ASSERT_TRUE(head);
    // Heard after the teacher notice's command, which completes the id with the user's record.
    EXPECT_EQ(head->value.toMap().value(QStringLiteral("userId")).toInt(), 57);
    EXPECT_EQ(heard.last<HttpUserGetPhotoEvent>(HttpUserGetPhotoEvent::GET_PHOTO)->userId, 57);
}

// The order is part of the check: the view is switched before the chat language, the chat type and
// the group button are set. Tab 2 differs from the helper's default of 1, so the value must come
// from the reply.
TEST_F(JoinRoadMobile, InitialDataSwitchesTheTabThenSetsUpTheChatAndTheSwitches) {
    ctx.signIn(56, UserRoleType::MEMBER, 1);
    test::EventRecorder heard(ctx.bus, {MainViewEvent::CHANGE_VIEWS_VISIBLE, ChatOutPanelEvent::INIT_LAGEVAGE,
                                        ChatInputPanelEvent::UPDATA_CHAT_TYPE,
                                        TopStatusContainerEvent::UPDATE_GROUP_BTN});
    initData(1, 9, 2);
    EXPECT_EQ(
        heard.types(),
        QStringList({MainViewEvent::CHANGE_VIEWS_VISIBLE, ChatOutPanelEvent::INIT_LAGEVAGE,
                     ChatInputPanelEvent::UPDATA_CHAT_TYPE, TopStatusContainerEvent::UPDATE_GROUP_BTN}));
    EXPECT_EQ(heard.last<MainViewEvent>(MainViewEvent::CHANGE_VIEWS_VISIBLE)->value.toInt(), 2);
}

// The request and the reply are different event classes behind the same type string. The request
// sends 2/4 and leaves the login flag alone; the reply sets the flag and adds no second 2/4. If
// commands were chosen by the string alone, each dispatch would run both.
TEST_F(JoinRoadMobile, SharedTypeStringsRunTheCommandOfTheirEventClassOnly) {
    ctx.signIn(56, UserRoleType::MEMBER, 1);
    PackRoomToServerGetRoomListEvent request(PackRoomToServerGetRoomListEvent::GET_ROOM_LIST);
    ctx.bus.dispatchEvent(request);
    EXPECT_EQ(ctx.socket->kinds(), QStringList({"2/4"}));
    EXPECT_FALSE(ctx.system()->loginSuccessed());
    roomList({JoinRoadContext::room(1, 9)});
    EXPECT_EQ(ctx.socket->kinds(), QStringList({"2/4"}));
    EXPECT_TRUE(ctx.system()->loginSuccessed());
}

} // namespace
