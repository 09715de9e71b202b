/*
 * Drives the commands that take a participant from login into a room and checks what each step
 * leaves behind. A test signs in an own participant, passes a hand-built packet event straight to
 * a command and then reads the models, the frames caught by the recording socket, or the events
 * and log lines. The steps follow the join itself: login request, meeting reply, room choice,
 * initial room data, own host role and user lists. Commands that send need bindLibrarySenders
 * first, because their requests reach the socket through those bindings. Frames are named as
 * module/command, so "6/1" is the room join and "2/4" the room's user list request.
 */
#include "lib/constants/UserRoleType.h"
#include "lib/controller/meeting/CheckMeetingStatusAndJoinRoom.h"
#include "lib/controller/meeting/ReMeetingConnectedCommand.h"
#include "lib/controller/meeting/SeMeetingConnectCommand.h"
#include "lib/controller/session/CheckSelfRoomRoleCommand.h"
#include "lib/controller/session/ReRoomGetInitDataCommand.h"
#include "lib/controller/session/ReUserGetRoomUsersCommand.h"
#include "lib/events/FileEvent.h"
#include "lib/events/MediaEvent.h"
#include "lib/events/UserEvent.h"
#include "lib/events/UserModelEvent.h"
#include "lib/events/packer/meeting/PackMeetingEvent.h"
#include "lib/events/packer/meeting/PackMeetingToServerEvent.h"
#include "lib/events/packer/room/PackRoomGetInitDataEvent.h"
#include "lib/events/packer/user/PackUserGetRoomUsersEvent.h"
#include "lib/service/parse/file/DocumentVO.h"
#include "lib/service/parse/file/MediaVO.h"
#include "lib/utils/Logger.h"
#include "support/JoinRoadContext.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;
using test::JoinRoadContext;
using test::RecordingSocket;

namespace {

// Base for the tests that need no parameters. googletest builds a new fixture object for each
// test, so nothing one test puts into ctx is there for the next.
class JoinRoadCommands : public testing::Test {
protected:
    void SetUp() override { ctx.bindLibrarySenders(); }

    // Builds the connected reply in the shape ReMeetingConnectedCommand reads. classMode ends up
    // as the meeting's status, while phase fills currentSessionMode and can be left at 102 by
    // tests that do not look at it.
    PackMeetingEvent reply(UserVOPtr user, int mode, int classMode, int setting, int phase = 102) {
        PackMeetingObj obj;
        obj.user = std::move(user);
        obj.mode = mode;
        obj.currentClassMode = classMode;
        obj.setting = setting;
        obj.currentSessionMode = phase;
        return PackMeetingEvent(PackMeetingEvent::PACK_MEETING_CONNECTED, obj);
    }

    JoinRoadContext ctx;
};

// Runs the login twice on purpose: the command has to open a connection per call instead of
// reusing the first one, and each connection gets its own login frame. The token may appear in the
// frame but in no log line.
TEST_F(JoinRoadCommands, MeetingLoginConnectsANewSocketAndQueuesTheLoginWithoutTheToken) {
    test::LogCapture log;
    Logger::clearSecrets(); // the check is on the line as built, not on the log's filter
    auto self = ctx.signIn(56, UserRoleType::MEMBER, 1);
    PackMeetingToServerEvent login(PackMeetingToServerEvent::CONNECT, self->uservo(), ctx.meeting());
    ctx.commands.execute<SeMeetingConnectCommand>(&login);
    ctx.commands.execute<SeMeetingConnectCommand>(&login);

    // The size is asserted, not just expected, because the lines below index into connects and
    // frames and would read past the end if nothing had been sent.
    ASSERT_EQ(ctx.socket->connects.size(), 2);
    EXPECT_EQ(ctx.socket->connects[0], qMakePair(QStringLiteral("127.0.0.1"), 9100));
    ASSERT_EQ(ctx.socket->kinds(), QStringList({"1/1", "1/1"}));
    EXPECT_EQ(RecordingSocket::headerUser(ctx.socket->frames[0]), 56);
    // The own participant is in room 1, yet the login frame names room 0: no room has been joined
    // at this point.
    EXPECT_EQ(RecordingSocket::headerRoom(ctx.socket->frames[0]), 0);
    const int line = log.indexOf(QStringLiteral("[登录][lib] SeMeetingConnectCommand 请求登录会议:"));
    ASSERT_GE(line, 0);
    EXPECT_TRUE(log.lines[line].contains(QStringLiteral("\"remote_port\":9100")));
    // Every captured line is searched, not only the one found above, so a token leaked by any
    // other log call during the login fails the test as well.
    for (const QString& l : log.lines)
        EXPECT_FALSE(l.contains(QStringLiteral("SeCrEtToKeN"))) << l.toStdString();
    // The token does travel in the login frame itself.
    EXPECT_TRUE(ctx.socket->frames[0].contains("SeCrEtToKeN=="));
}

// One row per teaching mode: the setting the server sends and the setting the meeting must hold
// afterwards. PrintTo makes googletest show the row's name in a failure instead of raw bytes.
struct TeachingCase {
    const char* name;
    int mode;
    int setting;
    int expected;
    friend void PrintTo(const TeachingCase& c, std::ostream* os) { *os << c.name; }
};

class JoinRoadTeachingMode : public testing::TestWithParam<TeachingCase> {};

// The mode from the reply decides which of the bits 256 and 512 survives in setting; the other is
// cleared and the remaining bits pass through. The status comes from currentClassMode and the
// session phase is copied as sent, whatever the mode is.
TEST_P(JoinRoadTeachingMode, SetsExactlyOneOfTheTwoTeachingBits) {
    const auto& c = GetParam();
    JoinRoadContext ctx;
    ctx.signIn(56, UserRoleType::MEMBER, 1);
    PackMeetingObj obj;
    obj.user = JoinRoadContext::record(56, UserRoleType::MEMBER, 1);
    obj.mode = c.mode;
    obj.setting = c.setting;
    obj.currentClassMode = 1;
    obj.currentSessionMode = 103;
    PackMeetingEvent e(PackMeetingEvent::PACK_MEETING_CONNECTED, obj);
    ctx.commands.execute<ReMeetingConnectedCommand>(&e);
    EXPECT_EQ(ctx.meeting()->setting, c.expected) << c.name;
    EXPECT_EQ(ctx.meeting()->mode, c.mode);
    EXPECT_EQ(ctx.meeting()->status, 1);
    EXPECT_EQ(ctx.meeting()->currentSessionMode, 103);
}

// Worked rows: 516 is 512 + 4, and mode 1 turns it into 256 + 4 = 260. 257 is 256 + 1, and mode 0
// turns it into 512 + 1 = 513. Mode 2 follows the same path as mode 0, so 256 becomes 512. The
// last row has 256 set already and must keep its unrelated bit 64.
INSTANTIATE_TEST_SUITE_P(All, JoinRoadTeachingMode,
                         testing::Values(TeachingCase{"video teaching clears 512", 1, 516, 260},
                                         TeachingCase{"normal teaching clears 256", 0, 257, 513},
                                         TeachingCase{"any other mode is audio teaching", 2, 256, 512},
                                         TeachingCase{"bits already right stay", 1, 256 + 64, 256 + 64}));

// The reply names an id that is already registered, so the command has to update that participant
// in place. Code holding the old pointer then sees the new nickname and room.
TEST_F(JoinRoadCommands, MeetingReplyUpdatesTheRegisteredOwnRecordAndKeepsItsRoomAsLastRoom) {
    auto self = ctx.signIn(56, UserRoleType::MEMBER, 1);
    auto server = JoinRoadContext::record(56, UserRoleType::MEMBER, 3, QStringLiteral("Server Nick"));
    server->mainTeacher = 0;
    auto e = reply(server, 0, 2, 0);
    ctx.commands.execute<ReMeetingConnectedCommand>(&e);
    // Compares pointers, not ids: replacing the participant with an equal copy would fail here.
    EXPECT_EQ(ctx.users()->userself(), self);
    EXPECT_EQ(self->uservo()->nickName, QStringLiteral("Server Nick"));
    EXPECT_EQ(self->roomId(), 3);
    EXPECT_EQ(self->uservo()->lastRoomId(), 3);
    // The lookup by room has to follow the move from room 1 to room 3. If only the record changed,
    // participant 56 would still be listed under the room it left.
    EXPECT_EQ(ctx.users()->getUIdsByRoomId(3), QList<int>({56}));
    EXPECT_TRUE(ctx.users()->getUIdsByRoomId(1).isEmpty());
}

// An embed guest signs in with id 0 and learns its real id from the reply. Since the id changes,
// the participant is exchanged for a new one under 777 instead of being updated.
TEST_F(JoinRoadCommands, EmbedGuestReplyReplacesTheOwnParticipantByTheServersId) {
    auto guest = ctx.signIn(0, UserRoleType::EMBED_GUEST, 1);
    test::EventRecorder removed(ctx.bus, {UserModelEvent::BE_REMOVED});
    auto e = reply(JoinRoadContext::record(777, UserRoleType::EMBED_GUEST, 1), 0, 1, 0);
    ctx.commands.execute<ReMeetingConnectedCommand>(&e);
    auto self = ctx.users()->userself();
    ASSERT_TRUE(self);
    EXPECT_NE(self, guest);
    EXPECT_EQ(self->userId(), 777);
    EXPECT_EQ(ctx.users()->getUser(777), self);
    // The entry under the provisional id 0 must be gone, and its removal announced exactly once,
    // or listeners would go on showing a second own participant.
    EXPECT_FALSE(ctx.users()->getUser(0));
    EXPECT_EQ(removed.count(UserModelEvent::BE_REMOVED), 1);
}

// A reply for id 99, which nobody registered and which is not an embed guest, must neither move
// the own participant nor create a new one.
TEST_F(JoinRoadCommands, MeetingReplyForAnUnregisteredIdChangesNoParticipant) {
    auto self = ctx.signIn(56, UserRoleType::MEMBER, 1);
    auto e = reply(JoinRoadContext::record(99, UserRoleType::MEMBER, 4), 0, 3, 0);
    ctx.commands.execute<ReMeetingConnectedCommand>(&e);
    EXPECT_EQ(self->roomId(), 1);
    EXPECT_FALSE(ctx.users()->getUser(99));
    // The meeting part of the reply still applies: classMode 3 becomes the status although the
    // user part was passed over.
    EXPECT_EQ(ctx.meeting()->status, 3);
}

// One row of the room decision: the class status, the room in the own record, the last room, and
// the room that must be asked for.
struct RoomChoiceCase {
    const char* name;
    int status;
    int ownRoom;
    int lastRoom;
    int expected;
    friend void PrintTo(const RoomChoiceCase& c, std::ostream* os) { *os << c.name; }
};

class JoinRoadRoomChoice : public testing::TestWithParam<RoomChoiceCase> {};

// Checks both the chosen room and the join frame that carries it. The last room travels in the
// frame even when the status picks a different room.
TEST_P(JoinRoadRoomChoice, JoinsTheRoomTheClassStatusPicks) {
    const auto& c = GetParam();
    JoinRoadContext ctx;
    ctx.bindLibrarySenders();
    auto self = ctx.signIn(56, UserRoleType::MEMBER, c.ownRoom);
    self->uservo()->setLastRoomId(c.lastRoom);
    ctx.system()->setLoginSuccessed(true);
    ctx.meeting()->status = c.status;
    ctx.commands.execute<CheckMeetingStatusAndJoinRoom>();
    // The command uses up the login flag: it was set just before and has to be false afterwards.
    EXPECT_FALSE(ctx.system()->loginSuccessed());
    ASSERT_EQ(ctx.socket->kinds(), QStringList({"6/1"})) << c.name;
    const QByteArray& f = ctx.socket->frames[0];
    // The first three integers of the join body are the own user id, the chosen room and the last
    // room, in that order.
    EXPECT_EQ(RecordingSocket::bodyInt(f, 0), 56);
    EXPECT_EQ(RecordingSocket::bodyInt(f, 1), c.expected) << c.name;
    EXPECT_EQ(RecordingSocket::bodyInt(f, 2), c.lastRoom) << c.name;
}

// Status 1 takes the own room, with room 0 replaced by main room 1. Status 2 takes the last room.
// Statuses 3, 0 and 4 all lead to room 1, even for a participant whose own and last room are both
// 4.
INSTANTIATE_TEST_SUITE_P(All, JoinRoadRoomChoice,
                         testing::Values(RoomChoiceCase{"main status: own room", 1, 3, 3, 3},
                                         RoomChoiceCase{"main status, room 0: main room", 1, 0, 1, 1},
                                         RoomChoiceCase{"groups: the last room", 2, 1, 4, 4},
                                         RoomChoiceCase{"back in the main room for a while", 3, 4, 4, 1},
                                         RoomChoiceCase{"no status yet", 0, 4, 4, 1},
                                         RoomChoiceCase{"unknown status", 4, 4, 4, 1}));

// Adds a builder for the initial room packet: a document, the whiteboard under id 9999999 and a
// media file, which is enough to fill the file table and to have something for the focus ids to
// point at.
class JoinRoadInitData : public JoinRoadCommands {
protected:
    PackRoomGetInitDataEvent initData(int roomId, int hoster, int focusDocument, int focusMedia) {
        PackRoomOt_3 data;
        data.room = JoinRoadContext::room(roomId, hoster);
        data.roomSetting = std::make_shared<RoomSettingVO>();
        auto doc = std::make_shared<DocumentVO>();
        doc->id = 11;
        doc->currentPage = 4;
        doc->currentFrame = 2;
        auto board = std::make_shared<DocumentVO>();
        board->id = 9999999;
        auto media = std::make_shared<MediaVO>();
        media->id = 21;
        media->fileType = 3;
        data.files = {doc, board, media};
        data.currentTab = 2;
        data.focusDocument = focusDocument;
        data.focusMedia = focusMedia;
        return PackRoomGetInitDataEvent(PackRoomGetInitDataEvent::GET_INIT_DATA, data);
    }
};

// Fixes an order as well as a result: the request for the meeting's users must leave before the
// room, its setting and its files are stored.
TEST_F(JoinRoadInitData, AsksForTheMeetingsUsersBeforeApplyingAnything) {
    ctx.signIn(56, UserRoleType::MEMBER, 3);
    // Starts as true so that the later check for false also proves the callback ran; with false as
    // the start value, a request that was never sent would look the same.
    bool roomKnownWhenAsked = true;
    // Samples the room model at the moment the frame is written. Looking after the command has
    // finished would find the room present in either order.
    ctx.socket->onFrame = [&](const QByteArray&) { roomKnownWhenAsked = bool(ctx.rooms()->getRoomById(3)); };
    auto e = initData(3, 9, 11, 21);
    ctx.commands.execute<ReRoomGetInitDataCommand>(&e);
    ASSERT_EQ(ctx.socket->kinds(), QStringList({"6/5"}));
    // Room 9999 in the header stands for the whole meeting, so the answer covers all rooms and not
    // just room 3.
    EXPECT_EQ(RecordingSocket::headerRoom(ctx.socket->frames[0]), 9999);
    EXPECT_FALSE(roomKnownWhenAsked);

    const RoomVOPtr room = ctx.rooms()->getRoomById(3);
    ASSERT_TRUE(room);
    EXPECT_EQ(room->focusNavigationTab, 2);
    EXPECT_EQ(room->focusDocumentId, 11);
    EXPECT_EQ(room->focusMediaId, 21);
    auto setting = ctx.injector.getInstance<IRoomSettingModel>()->getRoomSettingByRoomId(3);
    ASSERT_TRUE(setting);
    // The setting was built without a room id, so the 3 has to be filled in from the packet's room
    // while it is applied. Without that the lookup by room would have nothing to match.
    EXPECT_EQ(setting->roomId, 3);
    EXPECT_TRUE(ctx.files()->getFile(9999999));
    EXPECT_TRUE(ctx.files()->getFile(21));
}

// The focus ids sent with the room and the open events expected from them, in order, written as
// "doc 11" or "media 21".
struct FocusCase {
    const char* name;
    int focusDocument;
    int focusMedia;
    QStringList opened;
    friend void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }
};

class JoinRoadFocus : public testing::TestWithParam<FocusCase> {};

// A focus id leads to an open event only if the file table holds that id and the file is of the
// matching kind. Otherwise nothing is opened.
TEST_P(JoinRoadFocus, OpensOnlyFilesTheTableHolds) {
    const auto& c = GetParam();
    JoinRoadContext ctx;
    ctx.bindLibrarySenders();
    ctx.signIn(56, UserRoleType::MEMBER, 1);
    test::EventRecorder opened(ctx.bus, {FileEvent::OPEN, MediaEvent::OPEN});
    PackRoomOt_3 data;
    data.room = JoinRoadContext::room(1, 9);
    auto doc = std::make_shared<DocumentVO>();
    doc->id = 11;
    doc->currentPage = 4;
    doc->currentFrame = 2;
    auto board = std::make_shared<DocumentVO>();
    board->id = 9999999;
    auto media = std::make_shared<MediaVO>();
    media->id = 21;
    data.files = {doc, board, media};
    data.focusDocument = c.focusDocument;
    data.focusMedia = c.focusMedia;
    PackRoomGetInitDataEvent e(PackRoomGetInitDataEvent::GET_INIT_DATA, data);
    ctx.commands.execute<ReRoomGetInitDataCommand>(&e);
    QStringList got;
    for (const auto& ev : opened.events) {
        // The recorder is limited to the two OPEN types, so an event that is not FileEvent::OPEN
        // can only be a MediaEvent and the static cast fits.
        const int id = ev->type() == FileEvent::OPEN ? static_cast<const FileEvent&>(*ev).fileId
                                                     : static_cast<const MediaEvent&>(*ev).fileId;
        got << QStringLiteral("%1 %2").arg(ev->type() == FileEvent::OPEN ? "doc" : "media").arg(id);
    }
    EXPECT_EQ(got, c.opened) << c.name;
    // Opening a document also moves the teacher's position to where the record stands: currentPage
    // 4 and currentFrame 2 become teacherPageId and teacherFrameId.
    if (c.opened.contains(QStringLiteral("doc 11"))) {
        EXPECT_EQ(doc->teacherPageId, 4);
        EXPECT_EQ(doc->teacherFrameId, 2);
    }
}

// The last row swaps the kinds: 21 exists but is media, and 11 exists but is a document, so
// finding the id alone is not enough. The whiteboard row shows that 9999999 is refused although
// the table holds it.
INSTANTIATE_TEST_SUITE_P(
    All, JoinRoadFocus,
    testing::Values(FocusCase{"document then media", 11, 21, {"doc 11", "media 21"}},
                    FocusCase{"nothing focused", 0, 0, {}},
                    FocusCase{"the whiteboard is never opened as a document", 9999999, 0, {}},
                    FocusCase{"ids the table does not hold", 12, 22, {}},
                    FocusCase{"a media id as document and a document id as media", 21, 11, {}}));

// The own role and room, the user id of the room's host, and what must follow: the instructor
// mark, the rooms listed as hosted, and how many host notices go out.
struct SelfRoleCase {
    const char* name;
    int role;
    int room;
    int hoster;
    bool instructor;
    QList<int> hostIds;
    int hostNotices;
    friend void PrintTo(const SelfRoleCase& c, std::ostream* os) { *os << c.name; }
};

class JoinRoadSelfRole : public testing::TestWithParam<SelfRoleCase> {};

TEST_P(JoinRoadSelfRole, MarksTheOwnParticipantByTheRoomsHost) {
    const auto& c = GetParam();
    JoinRoadContext ctx;
    auto self = ctx.signIn(56, c.role, c.room);
    // Clears the instructor so that the check below sees only what the command sets, not something
    // left by signing in.
    ctx.users()->setInstructor(nullptr);
    ctx.rooms()->addRoom(JoinRoadContext::room(c.room, c.hoster));
    test::EventRecorder notices(ctx.bus, {UserEvent::UPDATE_IS_HOST});
    ctx.commands.execute<CheckSelfRoomRoleCommand>();
    EXPECT_EQ(ctx.users()->instructor() == self, c.instructor) << c.name;
    EXPECT_EQ(self->uservo()->hostIds, c.hostIds) << c.name;
    EXPECT_EQ(notices.count(UserEvent::UPDATE_IS_HOST), c.hostNotices) << c.name;
}

// Participant 56 hosts in the first three rows. In main room 1 only the teacher role 0 gains
// anything, the instructor mark. In group 4 a member gets the room id in hostIds and one notice.
// The last row has host 9, so being a teacher changes nothing there.
INSTANTIATE_TEST_SUITE_P(All, JoinRoadSelfRole,
                         testing::Values(SelfRoleCase{"teacher hosting the main room", 0, 1, 56, true, {}, 0},
                                         SelfRoleCase{"member hosting the main room", 1, 1, 56, false, {}, 0},
                                         SelfRoleCase{"member hosting a group", 1, 4, 56, false, {4}, 1},
                                         SelfRoleCase{
                                             "teacher in a group hosted by another", 0, 4, 9, false, {}, 0}));

// No room is added here, so the lookup for room 4 comes back empty. The command must leave the
// record alone and name the room in the log.
TEST_F(JoinRoadCommands, SelfRoleInARoomTheModelDoesNotHoldIsLoggedAndSkipped) {
    test::LogCapture log;
    auto self = ctx.signIn(56, UserRoleType::TEACHER, 4);
    ctx.commands.execute<CheckSelfRoomRoleCommand>();
    EXPECT_TRUE(self->uservo()->hostIds.isEmpty());
    EXPECT_GE(log.indexOf(QStringLiteral("CheckSelfRoomRoleCommand room 4 not known")), 0);
}

class JoinRoadUserList : public JoinRoadCommands {
protected:
    // Wraps the records in the packet the server would send. roomId says which list this is: 9999
    // for the whole meeting, any other value for a single room.
    void deliver(int roomId, QList<UserVOPtr> users) {
        PackUser0ut_5 out;
        out.roomId = roomId;
        out.uservos = std::move(users);
        PackUserGetRoomUsersEvent e(PackUserGetRoomUsersEvent::PACK_USER_GET_USER_LIST, out);
        ctx.commands.execute<ReUserGetRoomUsersCommand>(&e);
    }
};

// The list for room 3 must not trigger a request, since a request answering every list would keep
// the exchange going. Only the list for 9999 leads to the single "2/4" frame.
TEST_F(JoinRoadUserList, OnlyTheMeetingWideListAsksForTheRoomList) {
    ctx.signIn(56, UserRoleType::MEMBER, 1);
    ctx.rooms()->addRoom(JoinRoadContext::room(1, 9));
    deliver(3, {JoinRoadContext::record(9, UserRoleType::TEACHER, 1)});
    EXPECT_TRUE(ctx.socket->frames.isEmpty());
    deliver(9999, {JoinRoadContext::record(9, UserRoleType::TEACHER, 1)});
    EXPECT_EQ(ctx.socket->kinds(), QStringList({"2/4"}));
}

// Covers rooms 1, 4 and 5 in one list. The right to speak depends on both room and role, while the
// host mark is given only for the room the own participant is in.
TEST_F(JoinRoadUserList, GroupRoomsLetEveryoneButTrialRolesSpeakAndTheOwnRoomsHostIsMarked) {
    auto self = ctx.signIn(56, UserRoleType::MEMBER, 4);
    ctx.rooms()->addRoom(JoinRoadContext::room(4, 57));
    test::EventRecorder notices(ctx.bus, {UserEvent::UPDATE_SPEAK_AUTH, UserEvent::UPDATE_SPEAK_ON});
    deliver(9999, {
                      JoinRoadContext::record(9, UserRoleType::TEACHER, 1),
                      JoinRoadContext::record(56, UserRoleType::MEMBER, 4),
                      JoinRoadContext::record(57, UserRoleType::MEMBER, 4),
                      JoinRoadContext::record(58, UserRoleType::TRIAL, 4),
                      JoinRoadContext::record(59, UserRoleType::EMBED_GUEST, 5),
                      JoinRoadContext::record(60, UserRoleType::AUDITOR, 5),
                  });
    auto speaks = [&](int id) { return ctx.users()->getUser(id)->uservo()->hasAuthByType(2); };
    // Teacher 9 sits in main room 1 and gains nothing from the group rule. In the groups 58 and 59
    // are held back by their trial and embed guest roles, while auditor 60 may speak even in room
    // 5, which is not the own room.
    EXPECT_FALSE(speaks(9));
    EXPECT_TRUE(speaks(56));
    EXPECT_TRUE(speaks(57));
    EXPECT_FALSE(speaks(58));
    EXPECT_FALSE(speaks(59));
    EXPECT_TRUE(speaks(60));
    EXPECT_TRUE(ctx.users()->getUser(60)->uservo()->isSpeakOn);
    EXPECT_FALSE(ctx.users()->getUser(58)->uservo()->isSpeakOn);
    // One notice for each participant that gained the right: 56, 57 and 60.
    EXPECT_EQ(notices.count(UserEvent::UPDATE_SPEAK_AUTH), 3);
    // Room 4 names 57 as its host, so only that record gets the 4; the own participant shares the
    // room but stays unmarked.
    EXPECT_EQ(self->uservo()->hostIds, QList<int>());
    EXPECT_EQ(ctx.users()->getUser(57)->uservo()->hostIds, QList<int>({4}));
    EXPECT_EQ(ctx.users()->getUser(60)->uservo()->hostIds, QList<int>());
}

// Role 5 gives no participant, so record 70 is logged and dropped. It is placed first in the list
// to show that the loop goes on to 57 and that the follow-up request is still sent.
TEST_F(JoinRoadUserList, ARecordOfUnknownRoleIsSkippedAndTheRestApplied) {
    test::LogCapture log;
    ctx.signIn(56, UserRoleType::MEMBER, 4);
    ctx.rooms()->addRoom(JoinRoadContext::room(4, 57));
    deliver(9999, {JoinRoadContext::record(70, 5, 4), JoinRoadContext::record(57, UserRoleType::MEMBER, 4)});
    EXPECT_FALSE(ctx.users()->getUser(70));
    EXPECT_EQ(ctx.users()->getUser(57)->uservo()->hostIds, QList<int>({4}));
    EXPECT_GE(log.indexOf(QStringLiteral("user 70 not registered")), 0);
    EXPECT_EQ(ctx.socket->kinds(), QStringList({"2/4"}));
}

// Participant 57 is registered before the list arrives, so the arriving record only updates it.
// The host mark has to land on the registered object, because the one in the list is not what the
// rest of the program holds.
TEST_F(JoinRoadUserList, AnUpdatedParticipantGetsTheHostMarkOnItsRegisteredRecord) {
    ctx.signIn(56, UserRoleType::MEMBER, 4);
    auto host = ctx.addUser(57, UserRoleType::MEMBER, 4);
    ctx.rooms()->addRoom(JoinRoadContext::room(4, 57));
    deliver(9999, {JoinRoadContext::record(57, UserRoleType::MEMBER, 4)});
    EXPECT_EQ(ctx.users()->getUser(57), host);
    EXPECT_EQ(host->uservo()->hostIds, QList<int>({4}));
}

} // namespace
