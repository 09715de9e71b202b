/*
 * Feeds user-state notices (rights, speaking, camera, raised hand, leaving a room) into an event
 * bus and checks how the mapped handlers change the user records and which events they raise. A
 * test context supplies the bus, the injector and the models, and a recorder on that bus keeps the
 * raised events in order. Three members are the standing cast: 56 is signed in, 57 shares room 1
 * with him and 58 is in room 2, so own, near and distant users can be told apart. One test adds
 * streams, a file and a room to follow the closing order of the own leave.
 */
#include "app/controller/user/ReUserLeaveRoom4Mob.h"
#include "app/controller/user/ReUserSyncAudio4Mob.h"
#include "app/controller/user/ReUserSyncAuth4Mob.h"
#include "app/controller/user/ReUserSyncVideo4Mob.h"
#include "lib/constants/UserRoleType.h"
#include "lib/controller/user/ReUserSyncHandsUpCommand.h"
#include "lib/events/ChatInputPanelEvent.h"
#include "lib/events/ChatOutPanelEvent.h"
#include "lib/events/ChatToolBarViewEvent.h"
#include "lib/events/MediaEvent.h"
#include "lib/events/MediaPlayerEvent.h"
#include "lib/events/UserAudioEvent.h"
#include "lib/events/UserEvent.h"
#include "lib/events/UserVideoEvent.h"
#include "lib/events/packer/user/PackUserEvent.h"
#include "lib/events/packer/user/PackUserSynAudioEvent.h"
#include "lib/events/packer/user/PackUserSynAuthEvent.h"
#include "lib/events/packer/user/PackUserSynVideoEvent.h"
#include "lib/model/IStreamModel.h"
#include "lib/model/Stream.h"
#include "lib/model/SystemModel.h"
#include "lib/service/parse/file/MediaVO.h"
#include "lib/service/parse/user/PackUserOut_15.h"
#include "lib/service/parse/user/PackUserOut_2.h"
#include "lib/utils/StreamUtil.h"
#include "support/JoinRoadContext.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"
#include "support/media/FakeMediaConnection.h"

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;
using test::JoinRoadContext;

namespace {

// The user-state handlers alone, so the audio and video requests they raise are heard, not run.
class UserLiveState : public testing::Test {
protected:
    // The recorder is already listening here, because members are built before SetUp runs, and
    // nothing clears it afterwards. Tests that compare the whole recorded list therefore need
    // signing in and adding users to raise none of the recorded types.
    void SetUp() override {
        ctx.commands.mapEvent<app::ReUserLeaveRoom4Mob, PackUserEvent>(PackUserEvent::PACK_USER_LEAVE_ROOM);
        ctx.commands.mapEvent<app::ReUserSyncAuth4Mob, PackUserSynAuthEvent>(
            PackUserSynAuthEvent::PACK_USER_SYN_AUTH);
        ctx.commands.mapEvent<app::ReUserSyncAudio4Mob, PackUserSynAudioEvent>(
            PackUserSynAudioEvent::PACK_USER_SYN_AUDIO);
        ctx.commands.mapEvent<app::ReUserSyncVideo4Mob, PackUserSynVideoEvent>(
            PackUserSynVideoEvent::PACK_USER_SYN_VIDEO);
        ctx.commands.mapEvent<ReUserSyncHandsUpCommand, PackUserEvent>(PackUserEvent::SYNC_USER_HANDS_UP);
        self = ctx.signIn(56, UserRoleType::MEMBER, 1);
        other = ctx.addUser(57, UserRoleType::MEMBER, 1);
        stranger = ctx.addUser(58, UserRoleType::MEMBER, 2);
    }
    IUserPtr user(int id) { return ctx.users()->getUser(id); }
    // The three users get records that differ only in id and isSpeakOn; the last argument is 0 for
    // each of them. A handler that tells the own room from another one must therefore look at the
    // user it has stored, not at the record that came.
    void speak(int id, bool on) {
        auto vo = JoinRoadContext::record(id, UserRoleType::MEMBER, 0);
        vo->isSpeakOn = on;
        ctx.bus.dispatchEvent(PackUserSynAudioEvent(PackUserSynAudioEvent::PACK_USER_SYN_AUDIO, vo));
    }

    // Must stay declared before the recorder: members are built in this order and heard takes
    // ctx.bus in its initialiser. On the way out heard is destroyed first, while the bus still
    // exists.
    JoinRoadContext ctx;
    IUserPtr self, other, stranger;
    // Only the listed types are kept. An empty expected list thus means that none of these was
    // raised, not that the bus was silent, and a type that a new test wants to check has to be
    // added here first.
    test::EventRecorder heard{
        ctx.bus,
        {UserAudioEvent::OPEN, UserAudioEvent::CLOSE, UserVideoEvent::OPEN, UserVideoEvent::CLOSE,
         UserEvent::UPDATE_SPEAK_AUTH, UserEvent::UPDATE_SPEAK_ON, UserEvent::UPDATE_CHAT_AUTH,
         UserEvent::UPDATE_VIDEO_AUTH, UserEvent::UPDATE_PAINT_AUTH, ChatInputPanelEvent::UPDATA_CHAT_TYPE,
         ChatToolBarViewEvent::BIAO_ZHU_UPDATA_BTN}};
};

// One row of the rights table: a single bit is switched for one user, and auth, the speaking flag
// and the raised events are compared afterwards. The bits that take effect are 1 for camera, 2 for
// speaking and 4 for chat.
struct RightCase {
    const char* name;
    int userId;
    int right;
    bool isOn;
    int authBefore;
    int authAfter;
    QStringList events; // in order
    // Left out in most rows. It is true only where the user was speaking before and the notice
    // does not touch bit 2, which shows that switching another right leaves the speech running.
    bool speakingAfter = false;
};

class RightsNotice : public UserLiveState, public testing::WithParamInterface<RightCase> {};

const QString speakAuth = UserEvent::UPDATE_SPEAK_AUTH, speakOn = UserEvent::UPDATE_SPEAK_ON,
              audioClose = UserAudioEvent::CLOSE, chatAuth = UserEvent::UPDATE_CHAT_AUTH,
              chatType = ChatInputPanelEvent::UPDATA_CHAT_TYPE,
              marking = ChatToolBarViewEvent::BIAO_ZHU_UPDATA_BTN, videoAuth = UserEvent::UPDATE_VIDEO_AUTH;

} // namespace

// Traced for "own speak withdrawn": auth starts as 6 (4 chat + 2 speak), so isSpeakOn starts true.
// The notice clears bit 2, which leaves 4, and the handler turns speaking off, asks for the audio
// to close and reports the changed right last.
TEST_P(RightsNotice, SetsTheBitRaisesItsEventsAndOpensOrClosesStreams) {
    const RightCase& c = GetParam();
    auto target = user(c.userId);
    target->uservo()->auth = c.authBefore;
    // Both flags are derived from the same bits, so each case starts in a consistent state: 7
    // gives speaking and camera on, 4 gives both off. Without this a withdrawal would find nothing
    // to switch off.
    target->uservo()->isSpeakOn = (c.authBefore & 2) != 0;
    target->uservo()->isVideoOn = (c.authBefore & 1) != 0;
    ctx.bus.dispatchEvent(
        PackUserSynAuthEvent(PackUserSynAuthEvent::PACK_USER_SYN_AUTH, c.userId, c.right, c.isOn));
    EXPECT_EQ(target->uservo()->auth, c.authAfter) << c.name;
    // Compares the complete list, so a missing, extra or reordered event fails the case.
    EXPECT_EQ(heard.types(), c.events) << c.name;
    EXPECT_EQ(target->uservo()->isSpeakOn, c.speakingAfter) << c.name;
    // Withdrawing the camera right clears the flag without a UserVideoEvent::CLOSE. The recorder
    // listens for that type, and the row expects videoAuth alone.
    if (c.right == 1 && !c.isOn) EXPECT_FALSE(target->uservo()->isVideoOn) << c.name;
    if (const auto* close = heard.last<UserAudioEvent>(audioClose))
        EXPECT_EQ(close->userId, c.userId) << c.name;
    // Chat input and marking button follow the own chat right only. Both events carry 0 when chat
    // is granted and 4 when it is withdrawn; the same change for user 57 raises nothing.
    if (c.right == 4 && c.userId == 56) {
        EXPECT_EQ(heard.last<ChatInputPanelEvent>(chatType)->chatType, c.isOn ? 0 : 4) << c.name;
        EXPECT_EQ(heard.last<ChatToolBarViewEvent>(marking)->btnId, c.isOn ? 0 : 4) << c.name;
    }
}

// Rows for 56 and 57 stand side by side because the same bit can have different effects for the
// own user and for others. Granting speech sets the bit but does not start speaking, hence
// speakingAfter stays false. The values 512, 3 and 8 leave auth as it was: 3 would be two bits at
// once, and with 8 the user keeps 7 and goes on speaking.
INSTANTIATE_TEST_SUITE_P(
    Table, RightsNotice,
    testing::Values(
        RightCase{"own speak granted", 56, 2, true, 4, 6, {speakAuth}},
        RightCase{"own speak withdrawn closes the own published audio",
                  56,
                  2,
                  false,
                  6,
                  4,
                  {speakOn, audioClose, speakAuth}},
        RightCase{"another's speak granted", 57, 2, true, 0, 2, {speakAuth}},
        RightCase{"another's speak withdrawn closes his played audio",
                  57,
                  2,
                  false,
                  7,
                  5,
                  {speakOn, audioClose, speakAuth}},
        RightCase{"own drawing changes nothing", 56, 512, true, 4, 4, {}},
        RightCase{"another's drawing withdrawn changes nothing", 57, 512, false, 516, 516, {}},
        RightCase{
            "own chat withdrawn: marking only", 56, 4, false, 6, 2, {chatAuth, chatType, marking}, true},
        RightCase{"own chat granted", 56, 4, true, 0, 4, {chatAuth, chatType, marking}},
        RightCase{"another's chat only changes his bit", 57, 4, false, 4, 0, {}},
        RightCase{"own camera granted, no prompt and no stream", 56, 1, true, 0, 1, {videoAuth}},
        RightCase{"another's camera withdrawn", 57, 1, false, 1, 0, {videoAuth}},
        RightCase{"a value of 3 is no right", 56, 3, true, 0, 0, {}},
        RightCase{"a value of 8 is no right", 57, 8, false, 7, 7, {}, true}));

TEST_F(UserLiveState, ASpeakOnNoticeOpensAudioOnlyInTheOwnRoomAndAnOffNoticeClosesAnywhere) {
    speak(57, true);
    speak(58, true); // another group: not heard here
    speak(56, true);
    // Three notices, two opens: 57 and 56 are in room 1, while 58 is in room 2.
    EXPECT_EQ(heard.all<UserAudioEvent>(UserAudioEvent::OPEN).size(), 2u);
    EXPECT_EQ(heard.last<UserAudioEvent>(UserAudioEvent::OPEN)->userId, 56);
    EXPECT_TRUE(stranger->uservo()->isSpeakOn) << "his state is still recorded";
    heard.clear();
    // No audio was opened for 58 before, and he is in the other room, yet his close request still
    // goes out. Opening depends on the room, closing does not.
    speak(58, false);
    ASSERT_EQ(heard.count(UserAudioEvent::CLOSE), 1);
    EXPECT_EQ(heard.last<UserAudioEvent>(UserAudioEvent::CLOSE)->userId, 58);
}

TEST_F(UserLiveState, NoticesNamingAnUnknownUserAreLoggedAndIgnored) {
    // Has to exist before the first notice is sent, or the log entry would be missed.
    test::LogCapture log;
    ctx.bus.dispatchEvent(PackUserSynAuthEvent(PackUserSynAuthEvent::PACK_USER_SYN_AUTH, 99, 2, true));
    speak(99, true);
    auto vo = JoinRoadContext::record(99, UserRoleType::MEMBER, 1);
    vo->isVideoOn = true;
    // With the camera on and this mark set, the notice is one that opens a stream for a known
    // user. The silence afterwards is then due to the unknown id.
    vo->mainTeacher = 1;
    ctx.bus.dispatchEvent(PackUserSynVideoEvent(PackUserSynVideoEvent::PACK_USER_SYN_VIDEO, vo));
    auto leave = std::make_shared<PackUserOut_2>();
    leave->userId = 99;
    leave->roomId = 1;
    ctx.bus.dispatchEvent(PackUserEvent(PackUserEvent::PACK_USER_LEAVE_ROOM, leave));
    EXPECT_TRUE(heard.events.empty());
    // A notice must not create the user it names: 99 is still absent after all four.
    EXPECT_FALSE(user(99));
    EXPECT_GE(log.indexOf("unknown user 99"), 0);
}

TEST_F(UserLiveState, OnlyTheMainTeachersCameraIsOpenedAndAnyCameraOffIsClosed) {
    auto teacher = ctx.addUser(9, UserRoleType::TEACHER, 1);
    for (int id : {57, 9}) {
        // Both records say MEMBER, although 9 was added as a teacher. They differ in id and in
        // mainTeacher, which is 1 for user 9 alone.
        auto vo = JoinRoadContext::record(id, UserRoleType::MEMBER, 1);
        vo->isVideoOn = true;
        vo->mainTeacher = id == 9 ? 1 : 0;
        ctx.bus.dispatchEvent(PackUserSynVideoEvent(PackUserSynVideoEvent::PACK_USER_SYN_VIDEO, vo));
    }
    ASSERT_EQ(heard.count(UserVideoEvent::OPEN), 1);
    EXPECT_EQ(heard.last<UserVideoEvent>(UserVideoEvent::OPEN)->userId, 9);
    // The state is recorded for 57 even though no stream is opened for him.
    EXPECT_TRUE(other->uservo()->isVideoOn);
    // User 58 is in the other room and never had his camera on here, and the off notice still
    // raises a close for him.
    auto off = JoinRoadContext::record(58, UserRoleType::MEMBER, 2);
    ctx.bus.dispatchEvent(PackUserSynVideoEvent(PackUserSynVideoEvent::PACK_USER_SYN_VIDEO, off));
    ASSERT_EQ(heard.count(UserVideoEvent::CLOSE), 1);
    EXPECT_EQ(heard.last<UserVideoEvent>(UserVideoEvent::CLOSE)->userId, 58);
}

TEST_F(UserLiveState, LeavingTheOwnRoomWhileSpeakingClosesHisAudioAndMovesHimOut) {
    other->uservo()->auth = 2;
    other->uservo()->isSpeakOn = true;
    stranger->uservo()->auth = 2;
    stranger->uservo()->isSpeakOn = true;
    // Both users speak and both leave, so the only difference is the room. The own user is in room
    // 1, therefore 57's audio is closed and 58's is not, while both are taken out of their room's
    // list and remember it as their last room.
    for (auto [id, room] : {std::pair{57, 1}, std::pair{58, 2}}) {
        auto leave = std::make_shared<PackUserOut_2>();
        leave->userId = id;
        leave->roomId = room;
        ctx.bus.dispatchEvent(PackUserEvent(PackUserEvent::PACK_USER_LEAVE_ROOM, leave));
    }
    ASSERT_EQ(heard.count(UserAudioEvent::CLOSE), 1) << "the other room's speaker keeps his streams";
    EXPECT_EQ(heard.last<UserAudioEvent>(UserAudioEvent::CLOSE)->userId, 57);
    EXPECT_FALSE(ctx.users()->getUIdsByRoomId(1).contains(57));
    EXPECT_FALSE(ctx.users()->getUIdsByRoomId(2).contains(58));
    EXPECT_EQ(other->uservo()->lastRoomId(), 1);
    EXPECT_EQ(stranger->uservo()->lastRoomId(), 2);
}

TEST_F(UserLiveState, TheOwnLeaveClearsLoggedInAndLowersTheOwnHand) {
    // Set by hand so that the false read after the leave is a real change.
    ctx.system()->setLoginSuccessed(true);
    auto up = std::make_shared<PackUserOut_15>();
    up->roomId = 1;
    up->userId = 56;
    up->isHandsUp = true;
    ctx.bus.dispatchEvent(PackUserEvent(PackUserEvent::SYNC_USER_HANDS_UP, up));
    EXPECT_TRUE(self->uservo()->isHandsUp) << "the own hand goes up when the server says so";
    auto leave = std::make_shared<PackUserOut_2>();
    leave->userId = 56;
    leave->roomId = 1;
    ctx.bus.dispatchEvent(PackUserEvent(PackUserEvent::PACK_USER_LEAVE_ROOM, leave));
    EXPECT_FALSE(ctx.system()->loginSuccessed());
    // No second hand notice is sent; the leave itself lowers the hand.
    EXPECT_FALSE(self->uservo()->isHandsUp);
    EXPECT_EQ(self->uservo()->lastRoomId(), 1);
    EXPECT_FALSE(ctx.users()->getUIdsByRoomId(1).contains(56));
}

TEST_F(UserLiveState, TheOwnLeaveClosesTheOldRoomsStreamsThenItsChatAndMedia) {
    // A static flag shared by the whole process, set here so that the test does not depend on what
    // ran before it.
    SystemModel::IS_IOS = false;
    auto nc = std::make_shared<test::FakeMediaConnection>();
    nc->connect(QStringLiteral("rtmp://127.0.0.1/a"));
    auto streams = ctx.injector.getInstance<IStreamModel>();
    // Two streams played from 1001 and one published by the own user, 56. The leave has to close
    // both kinds.
    const QStringList ids = {QStringLiteral("t@1001@audio"), QStringLiteral("t@1001@video"),
                             QStringLiteral("t@56@audio")};
    streams->openStream(nc, StreamUtil::newStreamSettingVO(ids[0], Stream::AUDIO, Stream::PLAY));
    streams->openStream(nc, StreamUtil::newStreamSettingVO(ids[1], Stream::VIDEO, Stream::PLAY));
    streams->openStream(nc, StreamUtil::newStreamSettingVO(ids[2], Stream::AUDIO, Stream::PUBLISH));
    // Proves that the streams were open at first; without it the later checks could pass on
    // streams that never existed.
    for (const QString& id : ids)
        ASSERT_TRUE(streams->getStream(id)) << id.toStdString();

    auto lesson = std::make_shared<MediaVO>();
    lesson->id = 31;
    ctx.files()->initFiles({lesson});
    auto room = JoinRoadContext::room(1, 1001);
    room->focusMediaId = 31;
    // The test keeps its pointer and changes focusMediaId through it further down, so it relies on
    // the room table holding this same object.
    ctx.rooms()->addRoom(room);

    test::EventRecorder closing(ctx.bus,
                                {ChatOutPanelEvent::CLEAR, MediaPlayerEvent::CLOSE, MediaEvent::CLOSE});
    // Stays -1 if the chat is never cleared, which keeps that case apart from 0, the count when no
    // stream is open any more.
    int streamsOpenAtChatClear = -1;
    // Takes the count at the very moment the chat is cleared. Looking only after the dispatch
    // could not show the order, since by then everything is closed. Had the chat gone first, the
    // sum would be 3.
    ctx.bus.addEventListener(ChatOutPanelEvent::CLEAR, [&](const fw::Event&) {
        streamsOpenAtChatClear = 0;
        for (const QString& id : ids)
            streamsOpenAtChatClear += bool(streams->getStream(id));
    });
    auto leave = std::make_shared<PackUserOut_2>();
    leave->userId = 56;
    leave->roomId = 1;
    ctx.bus.dispatchEvent(PackUserEvent(PackUserEvent::PACK_USER_LEAVE_ROOM, leave));

    for (const QString& id : ids)
        EXPECT_FALSE(streams->getStream(id)) << id.toStdString() << " still open after leaving the room";
    EXPECT_EQ(streamsOpenAtChatClear, 0) << "the streams close first";
    EXPECT_EQ(closing.types(),
              (QStringList{ChatOutPanelEvent::CLEAR, MediaPlayerEvent::CLOSE, MediaEvent::CLOSE}));
    const auto* media = closing.last<MediaEvent>(MediaEvent::CLOSE);
    ASSERT_TRUE(media);
    // The focused id 31 is looked up in the file table, and the event carries the very object that
    // was put there.
    EXPECT_EQ(media->fileId, 31);
    EXPECT_EQ(media->file, lesson);

    // Without a focused file of the file table only the player's close goes out.
    closing.clear();
    // No file has the id 77, so the lookup finds nothing and MediaEvent::CLOSE is left out. The
    // own user is already out of room 1 at this point, and the chat and player closes still go
    // out.
    room->focusMediaId = 77;
    ctx.bus.dispatchEvent(PackUserEvent(PackUserEvent::PACK_USER_LEAVE_ROOM, leave));
    EXPECT_EQ(closing.types(), (QStringList{ChatOutPanelEvent::CLEAR, MediaPlayerEvent::CLOSE}));
}
