/*
 * Covers the meeting codec: the login request, the answers and closing notices that come back, and
 * the events that carry them. Requests go through the router and are compared with literal bytes;
 * received frames pass through the harness, which records the events in order. Refused and
 * malformed input is checked through both its result and its log line, since a dropped frame
 * raises no event. The last test checks that cloned events keep their contents.
 */
#include "lib/service/parse/meeting/MeetingPacker.h"
#include "lib/events/packer/meeting/PackMeetingEvent.h"
#include "lib/events/packer/meeting/PackMeetingToServerEvent.h"
#include "lib/service/parse/ParseUtils.h"
#include "lib/service/parse/meeting/PackMeetingCmd_1.h"
#include "lib/service/socket/PackErrorMessageEvent.h"
#include "support/Hex.h"
#include "support/LogCapture.h"
#include "support/ProtocolHarness.h"
#include "support/classroom/ClassroomFrameWriter.h"

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;
using test::ClassroomFrameWriter;
using test::fromHex;

namespace {

// Builds a complete login with new user and meeting objects on each call, so a test can change one
// field without affecting another. Token, meeting id, meeting name and server address stay unset
// and go out as empty texts. Most numbers differ from each other, which makes a swapped field
// visible in the hex.
PackMeetingCmd_1 login() {
    auto user = std::make_shared<UserVO>();
    user->userId = 1000;
    user->role = 2;
    user->setFromType(3);
    user->currentMarkNum = 5;
    user->mainTeacher = 1;
    auto meeting = std::make_shared<MeetingVO>();
    meeting->maxSeats = 100;
    meeting->maxMembers = 20;
    meeting->confMRoomId = 7;
    meeting->confServerPort = 9000;
    meeting->meetingCreateTime = 0;
    meeting->meetingStartTime = QStringLiteral("1441708200000");
    meeting->meetingEndTime = QStringLiteral("1441711800000");
    meeting->mode = 1;
    meeting->orgId = 11;
    meeting->courseId = 12;
    meeting->topicId = 13;
    meeting->auth = 14;
    PackMeetingCmd_1 r;
    r.appModule = 1;
    r.commandType = 1;
    r.forwardType = 0;
    r.roomId = 0;
    r.userId = 1000;
    r.userVo = user;
    r.meetingVo = meeting;
    return r;
}

class MeetingPackerTest : public testing::Test {
protected:
    // Freezes the header time at 0x18bcfe56800, without which the expected frames could not be
    // literals. The source outlives the fixture unless it is cleared, hence the destructor.
    MeetingPackerTest() {
        ParseUtils::setTimeSource([] { return qint64(1'700'000'000'000); });
    }
    ~MeetingPackerTest() override { ParseUtils::setTimeSource({}); }

    // The harness records just the types listed here. The error type is among them so that tests
    // can show that a failure raises it and nothing else.
    test::ProtocolHarness h{{PackMeetingEvent::PACK_MEETING_CONNECTED, PackMeetingEvent::PACK_MEETING_CLOSED,
                             PackMeetingEvent::PACK_MEETING_DISCONNECT,
                             PackErrorMessageEvent::PACK_ERROR_MESSAGE}};
};

TEST_F(MeetingPackerTest, TheLoginIsThe116ByteFrameWithMagic0) {
    // The length 106 is 17 header bytes plus 89 of body; the 10 bytes in front of them give the
    // 116 checked below. Numbers are big-endian, for example port 9000 as 00002328, and the
    // meeting times travel as text with a two-byte length.
    const QByteArray expected =
        fromHex("0000006a 00 01 0001 0001"                    // header: len 106, magic 0
                "000003e8 00000000 0000018bcfe56800 00"       // user, room 0, time, forward
                "000003e8 02 0000 0000 00000003 00000005 01"  // user id .. main teacher
                "0000 0000 0000"                              // token, meeting id, name
                "0064 0014 00000007 00002328 0000"            // seats .. server address
                "0001 30"                                     // creation time "0"
                "000d 31343431373038323030303030"             // start time
                "000d 31343431373131383030303030"             // end time
                "00 01 0000000b 0000000c 0000000d 0000000e"); // reserved .. right value
    const QByteArray frame = h.router()->pack(login());
    EXPECT_EQ(frame.size(), 116);
    EXPECT_EQ(test::toHex(frame), test::toHex(expected));
}

TEST_F(MeetingPackerTest, ALoginWithATextTooLongForTheWireIsRefusedWithALogLine) {
    test::LogCapture log;
    PackMeetingCmd_1 r = login();
    // A text's length prefix has two bytes, so 65,535 bytes is the limit. 70,000 one-byte
    // characters exceed it, and the login is refused as a whole rather than sent with a cut name
    // or a wrapped length.
    r.meetingVo->meetingName = QString(70000, QLatin1Char('m'));
    EXPECT_TRUE(h.router()->pack(r).isEmpty());
    EXPECT_GE(log.indexOf("meeting login refused"), 0);

    PackCmdInVO notALogin;
    notALogin.appModule = 1;
    notALogin.commandType = 1;
    EXPECT_TRUE(h.router()->pack(notALogin).isEmpty()) << "command 1 needs the login record";
}

// Commands other than the login send the 17 header bytes (0x11) and no more, so a plain request
// record is enough for them.
TEST_F(MeetingPackerTest, OtherCommandsHaveAnEmptyBody) {
    PackCmdInVO r;
    r.appModule = 1;
    r.commandType = 2;
    r.userId = 5;
    EXPECT_EQ(test::toHex(h.router()->pack(r)),
              test::toHex(fromHex("00000011 00 01 0001 0002 00000005 00000000 0000018bcfe56800 00")));
}

// Login answer in wire order: room 3, user 42, role, user name, nick, origin 2, mark count 9, main
// teacher 0, then mode 1, authority 77, class mode, setting 0 and phase. The parameters are the
// fields whose values the tests vary.
QByteArray answerBody(int role, int classMode, int phase) {
    ClassroomFrameWriter b;
    b.i32(3).i32(42).i8(role).utf(QStringLiteral("stu")).utf(QStringLiteral("Ann")).i32(2).i32(9).i8(0);
    b.i8(1).i32(77).i8(classMode).i32(0).i8(phase);
    return b.bytes();
}

// The same body is accepted behind a response header and behind a command header, and both raise
// the connected event.
TEST_F(MeetingPackerTest, TheLoginAnswerBecomesAUserAndTheSessionFields) {
    h.receive(ClassroomFrameWriter::response(1, 1, 0, answerBody(8, 2, 102), 42));
    h.receive(ClassroomFrameWriter::command(1, 1, 42, 0, answerBody(1, 1, 0x81)));
    ASSERT_EQ(h.types(), QStringList(2, QStringLiteral("PackMeetingEvent.MEETING_CONNECTED")));
    const auto& obj = *h.event<PackMeetingEvent>(0).obj;
    ASSERT_TRUE(obj.user);
    EXPECT_EQ(obj.user->roomId, 3) << "room id comes before user id in the answer";
    EXPECT_EQ(obj.user->userId, 42);
    EXPECT_EQ(obj.user->role, 8);
    EXPECT_EQ(obj.user->userName, QStringLiteral("stu"));
    EXPECT_EQ(obj.user->nickName, QStringLiteral("Ann"));
    EXPECT_EQ(obj.user->fromType(), 2);
    EXPECT_EQ(obj.user->currentMarkNum, 9);
    EXPECT_EQ(obj.user->mainTeacher, 0);
    EXPECT_EQ(obj.mode, 1);
    EXPECT_EQ(obj.allowedSessionAuthority, 77);
    EXPECT_EQ(obj.currentClassMode, 2);
    EXPECT_EQ(obj.setting, 0);
    EXPECT_EQ(obj.currentSessionMode, 102);
    // The phase is one signed byte: 0x81 is 129 unsigned but -127 here, while 102 in the first
    // answer is below 128 and stays as it is.
    EXPECT_EQ(h.event<PackMeetingEvent>(1).obj->currentSessionMode, -127) << "int8 phase sign-extends";
}

// These commands take what they need from the header. The stray body bytes are there to show that
// they are neither read nor treated as an error.
TEST_F(MeetingPackerTest, ClosedAndDisconnectReadNoBody) {
    h.receive(ClassroomFrameWriter::command(1, 2, 1, 1, fromHex("ffffff")));
    h.receive(ClassroomFrameWriter::command(1, 3, 42, 3, fromHex("0102")));
    h.receive(ClassroomFrameWriter::response(1, 3, 0, {}, 42));
    h.receive(ClassroomFrameWriter::command(1, 9, 42, 3, {})); // unknown command: nothing
    ASSERT_EQ(h.types(),
              QStringList({"PackMeetingEvent.MEETING_CLOSED", "PackMeetingEvent.MEETING_DISCONNECT",
                           "PackMeetingEvent.MEETING_DISCONNECT"}));
    // The closed event carries no object at all, so a handler has to test for it before reading
    // fields. The disconnect event does have one, filled from the header.
    EXPECT_FALSE(h.event<PackMeetingEvent>(0).obj.has_value());
    EXPECT_EQ(h.event<PackMeetingEvent>(1).obj->userId, 42);
    EXPECT_EQ(h.event<PackMeetingEvent>(1).obj->roomId, 3);
    EXPECT_EQ(h.event<PackMeetingEvent>(2).obj->userId, 42);
    EXPECT_EQ(h.event<PackMeetingEvent>(2).obj->roomId, 0) << "a response header has no room";
}

// The answer body is complete and would decode, yet no connected event may follow: the negative
// code decides first, and the body is left alone.
TEST_F(MeetingPackerTest, ANegativeCodeRaisesOnlyTheErrorWithALogLine) {
    test::LogCapture log;
    h.receive(ClassroomFrameWriter::response(1, 1, -100005, answerBody(8, 2, 102)));
    ASSERT_EQ(h.types(), QStringList({"PackErrorMessageEvent.PACK_ERROR_MESSAGE"}));
    EXPECT_EQ(h.event<PackErrorMessageEvent>(0).obj, -100005);
    EXPECT_GE(log.indexOf("error:-100005"), 0);
}

TEST_F(MeetingPackerTest, ATruncatedAnswerIsDroppedAndTheNextFrameDecodes) {
    test::LogCapture log;
    // Without its last byte the body lacks the phase. The fields before it were readable, but a
    // partly filled session must not reach the listeners, so the frame is dropped. Both frames
    // arrive in one buffer, which shows that the next one is still found.
    h.receive(ClassroomFrameWriter::command(1, 1, 42, 0, answerBody(8, 2, 102).chopped(1)) +
              ClassroomFrameWriter::command(1, 2, 1, 1, {}));
    EXPECT_EQ(h.types(), QStringList({"PackMeetingEvent.MEETING_CLOSED"}));
    EXPECT_GE(log.indexOf("malformed frame dropped"), 0);
}

// Each number is different, so a copy that mixes up two fields fails as surely as one that loses a
// field.
TEST(MeetingPackerEvents, CopiesKeepTypeAndEveryField) {
    PackMeetingObj obj;
    obj.user = std::make_shared<UserVO>();
    obj.mode = 1;
    obj.allowedSessionAuthority = 2;
    obj.currentClassMode = 3;
    obj.setting = 4;
    obj.currentSessionMode = 5;
    obj.roomId = 6;
    obj.userId = 7;
    auto copy = PackMeetingEvent(PackMeetingEvent::PACK_MEETING_CONNECTED, obj).clone();
    const auto& c = dynamic_cast<const PackMeetingEvent&>(*copy);
    EXPECT_EQ(c.type(), QStringLiteral("PackMeetingEvent.MEETING_CONNECTED"));
    // Compares pointers: the copy shares the user with the original, so a change made through one
    // event is seen through the other.
    EXPECT_EQ(c.obj->user, obj.user);
    EXPECT_EQ(std::tuple(c.obj->mode, c.obj->allowedSessionAuthority, c.obj->currentClassMode, c.obj->setting,
                         c.obj->currentSessionMode, c.obj->roomId, c.obj->userId),
              std::tuple(1, 2, 3, 4, 5, 6, 7));

    auto user = std::make_shared<UserVO>();
    auto meeting = std::make_shared<MeetingVO>();
    auto req = PackMeetingToServerEvent(PackMeetingToServerEvent::CONNECT, user, meeting).clone();
    const auto& r = dynamic_cast<const PackMeetingToServerEvent&>(*req);
    EXPECT_EQ(r.type(), QStringLiteral("PackMeetingToServerEvent.CONNECT"));
    // The request event shares its user and meeting in the same way.
    EXPECT_EQ(r.userVo, user);
    EXPECT_EQ(r.meetingVo, meeting);
    // The type strings are spelled out because listeners are matched by text; a changed constant
    // would otherwise go unnoticed in tests that use the constant on both sides.
    EXPECT_EQ(PackMeetingEvent::PACK_MEETING_CLOSED, QStringLiteral("PackMeetingEvent.MEETING_CLOSED"));
    EXPECT_EQ(PackMeetingEvent::PACK_MEETING_DISCONNECT,
              QStringLiteral("PackMeetingEvent.MEETING_DISCONNECT"));
}

} // namespace
