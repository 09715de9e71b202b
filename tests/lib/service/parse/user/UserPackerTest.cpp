/*
 * Checks both directions of the room-user wire format: request records turned into frames, and
 * notice frames turned into events. Encoding cases build a record, send it through a
 * PacketRecorder and compare the resulting frame with literal hex. Decoding tests assemble a
 * header and body with WireBytes, wrap them with frame() and feed the result to receive(), then
 * inspect the typed events in arrival order. The expected bytes are written out by hand, so a
 * change of field order, width or flag rule shows up as a mismatch. Truncated bodies are paired
 * with a good frame to show that decoding carries on afterwards.
 */
#include "lib/events/packer/user/PackUserEvent.h"
#include "lib/events/packer/user/PackUserGetRoomUsersEvent.h"
#include "lib/events/packer/user/PackUserJoinRoomEvent.h"
#include "lib/events/packer/user/PackUserSynAudioEvent.h"
#include "lib/events/packer/user/PackUserSynAuthEvent.h"
#include "lib/events/packer/user/PackUserSynVideoEvent.h"
#include "lib/service/parse/user/PackUserCmd_1.h"
#include "lib/service/parse/user/PackUserCmd_15.h"
#include "lib/service/parse/user/PackUserCmd_16.h"
#include "lib/service/parse/user/PackUserCmd_2.h"
#include "lib/service/parse/user/PackUserCmd_5.h"
#include "lib/service/parse/user/PackUserCmd_6.h"
#include "lib/service/parse/user/PackUserCmd_7.h"
#include "lib/service/parse/user/PackUserCmd_8.h"
#include "lib/service/parse/user/PackUserUtils.h"
#include "lib/service/socket/PackErrorMessageEvent.h"
#include "support/Hex.h"
#include "support/PacketRecorder.h"
#include "support/WireBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace vexa;
using namespace vexa::lib;
using test::fromHex;
using test::WireBytes;

namespace {

// Passed to the recorder in the decoding tests. The error event is in the list too, so comparing
// wire.types() with one expected type also shows that no error event came along with it.
const QStringList kUserEvents = {PackUserEvent::PACK_USER_LEAVE_ROOM,
                                 PackUserEvent::SYNC_USER_HANDS_UP,
                                 PackUserEvent::SET_FOCUS_USER,
                                 PackUserJoinRoomEvent::PACK_USER_JION_ROOM,
                                 PackUserGetRoomUsersEvent::PACK_USER_GET_USER_LIST,
                                 PackUserSynAuthEvent::PACK_USER_SYN_AUTH,
                                 PackUserSynAudioEvent::PACK_USER_SYN_AUDIO,
                                 PackUserSynVideoEvent::PACK_USER_SYN_VIDEO,
                                 PackErrorMessageEvent::PACK_ERROR_MESSAGE};

// Header of every request below: own user 56 in room 1 at the pinned time, then the forward type.
const char* kHead56 = "00000038 00000001 0000018bcfe56800";

// Builds a request whose header fields match kHead56. R is named by the caller because it can't be
// deduced from a generic lambda; the result is handed back as the base type, which is what send()
// is given.
template <class R>
std::unique_ptr<PackCmdInVO> record(int command, int forward, std::function<void(R&)> fill) {
    auto r = std::make_unique<R>();
    r->appModule = 6;
    r->commandType = command;
    r->forwardType = forward;
    r->userId = 56;
    r->roomId = 1;
    // Runs after the header fields are set, so a case can override them as well as fill its own
    // body fields.
    fill(*r);
    return r;
}

struct EncodeCase {
    const char* name;
    // A factory instead of a finished record: gtest copies its parameter values, and a unique_ptr
    // can't be copied. The record is built when the test body calls make().
    std::function<std::unique_ptr<PackCmdInVO>()> make;
    QByteArray expected;
};

class UserPackerEncode : public testing::TestWithParam<EncodeCase> {};

TEST_P(UserPackerEncode, WritesTheFrameOfTheFieldTable) {
    const auto& c = GetParam();
    test::PacketRecorder wire;
    const auto rec = c.make();
    // Both sides go through hex text so that a failure prints readable bytes. The case name is
    // added by hand because the suite has no name generator and gtest then labels the cases by
    // index.
    EXPECT_EQ(test::toHex(wire.send(*rec)).toStdString(), test::toHex(c.expected).toStdString()) << c.name;
}

// Splices the shared user, room and time between the 10-byte prefix and the forward type. The
// length inside the first argument is not computed here: it must be written as 17 plus the forward
// list, if there is one, plus the body.
QByteArray head(const char* lenMagicProtoModCmd, const char* forward, const char* body) {
    return fromHex(lenMagicProtoModCmd) + fromHex(kHead56) + fromHex(forward) + fromHex(body);
}

INSTANTIATE_TEST_SUITE_P(
    All, UserPackerEncode,
    testing::Values(
        // The join example: 39 bytes, length 29 = 17 of header and 12 of body.
        EncodeCase{"join room 3 from room 1",
                   [] {
                       return record<PackUserCmd_1>(1, 1, [](auto& r) {
                           r.joinUserId = 56;
                           r.joinRoomId = 3;
                           r.lastRoomId = 1;
                       });
                   },
                   fromHex("0000001d 08 01 0006 0001 00000038 00000001 0000018bcfe56800 01"
                           "00000038 00000003 00000001")},
        EncodeCase{"leave",
                   [] {
                       // Two ints make 8 body bytes, so the length is 17 + 8 = 25, hex 19.
                       return record<PackUserCmd_2>(2, 1, [](auto& r) {
                           r.leaveUserId = 56;
                           r.leaveRoomId = 3;
                       });
                   },
                   head("00000019 08 01 0006 0002", "01", "00000038 00000003")},
        // The meeting-wide user list: header room 9999, body 0 and 0, 35 bytes.
        EncodeCase{
            "room users of the whole session",
            [] {
                // The room is changed through the base pointer after record() has put 1 there, so
                // it lands in the header. The request's own two body ints keep their defaults and
                // go out as zeros.
                auto r = record<PackUserCmd_5>(5, 0, [](auto&) {});
                r->roomId = 9999;
                return r;
            },
            fromHex("00000019 08 01 0006 0005 00000038 0000270f 0000018bcfe56800 00 00000000 00000000")},
        EncodeCase{"speaking writes the target before the flag",
                   [] {
                       // The fields are assigned flag first on purpose of contrast with the wire,
                       // where the int 77 (4d) comes before the flag byte. Body 4 + 1, length 22,
                       // hex 16.
                       return record<PackUserCmd_6>(6, 3, [](auto& r) {
                           r.isOn = true;
                           r.targetUserId = 77;
                       });
                   },
                   head("00000016 08 01 0006 0006", "03", "0000004d 01")},
        EncodeCase{"right: target, flag, bit",
                   [] {
                       // Assigned in the order flag, bit, target but written as target, flag, bit:
                       // 4 + 1 + 4 = 9 body bytes, length 26, hex 1a.
                       return record<PackUserCmd_7>(7, 2, [](auto& r) {
                           r.isOn = true;
                           r.auth = 4;
                           r.targetUserId = 77;
                       });
                   },
                   head("0000001a 08 01 0006 0007", "02", "0000004d 01 00000004")},
        EncodeCase{"video", [] { return record<PackUserCmd_8>(8, 2, [](auto& r) { r.targetUserId = 77; }); },
                   head("00000016 08 01 0006 0008", "02", "0000004d 00")},
        EncodeCase{"hands-up repeats the header's room",
                   [] {
                       // No room is assigned here, yet the body starts with 00000001: the encoder
                       // copies roomId from the header, which record() set to 1.
                       return record<PackUserCmd_15>(15, 2, [](auto& r) {
                           r.handsUpUserId = 56;
                           r.isHandsup = true;
                       });
                   },
                   head("0000001a 08 01 0006 000f", "02", "00000001 00000038 01")},
        EncodeCase{"focus user: room, user, flag",
                   [] {
                       // The target room 3 differs from the header's room 1, so this case tells a
                       // body room taken from targetRoomId apart from one copied out of the
                       // header, as the hands-up command does.
                       return record<PackUserCmd_16>(16, 2, [](auto& r) {
                           r.focusUserId = 77;
                           r.targetRoomId = 3;
                           r.isFocus = true;
                       });
                   },
                   head("0000001a 08 01 0006 0010", "02", "00000003 0000004d 01")},
        EncodeCase{"a command without a layout has an empty body",
                   [] { return record<PackCmdInVO>(11, 0, [](auto&) {}); },
                   head("00000011 08 01 0006 000b", "00", "")},
        EncodeCase{"forward rule 4 writes its list in the header",
                   [] {
                       // With forward type 4 a count and the user ids follow the forward byte,
                       // ahead of the body. Two ids add 4 + 8 = 12 bytes, so the length is 17 + 12
                       // + 5 = 34, hex 22.
                       auto r = record<PackUserCmd_8>(8, 4, [](auto& r) { r.targetUserId = 77; });
                       r->forwardUserList = QList<int>{5, 6};
                       return r;
                   },
                   head("00000022 08 01 0006 0008", "04 00000002 00000005 00000006", "0000004d 00")}));

// The command number selects the layout and the record type has to match it. On a mismatch send()
// gives back an empty array instead of a frame with the wrong fields.
TEST(UserPackerRefuse, ARecordOfAnotherCommandIsNotSent) {
    test::PacketRecorder wire;
    const auto wrong = record<PackUserCmd_2>(1, 1, [](auto&) {}); // command 1 needs PackUserCmd_1
    EXPECT_TRUE(wire.send(*wrong).isEmpty());
}

// A participant record written field by field from its table.
WireBytes participant(int roomId, int lastRoomId, int userId, const QString& name, const QString& nick,
                      int speak, int video) {
    // The write order is the wire order. Each name has a two-byte length in front, so with both
    // names empty the record takes 47 bytes, and longer names add their encoded bytes. speak and
    // video are ints so that tests can pass bytes other than 0 and 1.
    WireBytes w;
    w.i32(roomId).i32(lastRoomId).i32(userId).i8(-1).utf(name).utf(nick).i32(21).i32(2).i8(1);
    // The aabbcc and deadbeef bytes are not compared by the tests. They still have to be stepped
    // over exactly, or the 518 between them and the flags and join time after them would be read
    // from the wrong offsets.
    w.hex("aabbcc").i32(518).hex("deadbeef").i8(speak).i8(video).lng(1'600'000'000'123ULL);
    return w;
}

TEST(UserPackerDecode, JoinNoticeReadsTheParticipantRecordAndTheHeader) {
    test::PacketRecorder wire(kUserEvents);
    WireBytes payload = test::commandHeader(1, 3, 1'700'000'000'000ULL);
    payload.raw(participant(3, 0, 77, QStringLiteral("张三"), QStringLiteral("nick"), 2, 1).bytes);
    wire.receive(payload.frame(1, 6, 4));

    // An ASSERT, because the next line takes event 0 and would have nothing to read if the frame
    // had raised none.
    ASSERT_EQ(wire.types(), QStringList{PackUserJoinRoomEvent::PACK_USER_JION_ROOM});
    const PackUserOut_4& out = wire.event<PackUserJoinRoomEvent>(0).result;
    EXPECT_EQ(out.roomId, 3);
    // The event holds the time as a floating-point number. Millisecond-sized values like this are
    // far below 2^53, so the exact comparison is sound.
    EXPECT_EQ(out.timestamp, 1'700'000'000'000.0);
    const UserVO& u = *out.uservo;
    EXPECT_EQ(u.roomId, 3);
    EXPECT_EQ(u.lastRoomId(), 1); // 0 on the wire means the main room
    EXPECT_EQ(u.userId, 77);
    EXPECT_EQ(u.role, -1);
    EXPECT_EQ(u.userName, QStringLiteral("张三"));
    EXPECT_EQ(u.nickName, QStringLiteral("nick"));
    EXPECT_EQ(u.fromType(), 21);
    EXPECT_EQ(u.currentMarkNum, 2);
    EXPECT_EQ(u.mainTeacher, 1);
    EXPECT_EQ(u.auth, 518);
    EXPECT_FALSE(u.isSpeakOn); // only the byte 1 means on
    EXPECT_TRUE(u.isVideoOn);
    EXPECT_EQ(u.joinTime, 1'600'000'000'123.0);
    EXPECT_TRUE(u.hostIds.isEmpty());
    EXPECT_FALSE(u.isHandsUp);
}

// The participant record says room 3 but the event's room is 0: that field comes from the header,
// and a response header gives none. The timestamp is still taken from it. The record's last room 2
// passes through unchanged, unlike the 0 in the previous test.
TEST(UserPackerDecode, JoinNoticeUnderAResponseHeaderHasRoomZero) {
    test::PacketRecorder wire(kUserEvents);
    WireBytes payload = test::responseHeader(0, 1'650'000'000'000ULL);
    payload.raw(participant(3, 2, 77, {}, {}, 1, 0).bytes);
    wire.receive(payload.frame(2, 6, 4));

    ASSERT_EQ(wire.events.size(), 1u);
    const PackUserOut_4& out = wire.event<PackUserJoinRoomEvent>(0).result;
    EXPECT_EQ(out.roomId, 0);
    EXPECT_EQ(out.timestamp, 1'650'000'000'000.0);
    EXPECT_EQ(out.uservo->lastRoomId(), 2);
    EXPECT_TRUE(out.uservo->isSpeakOn);
    EXPECT_FALSE(out.uservo->isVideoOn);
}

TEST(UserPackerDecode, RoomUsersKeepWireOrderAndAnEmptyListStillRaises) {
    test::PacketRecorder wire(kUserEvents);
    WireBytes two = test::commandHeader(0, 9999);
    // List body: the room, the record count, then the records back to back with no separator, so
    // each one must be consumed to its last byte before the next can be read.
    two.i32(9999).i32(2);
    two.raw(participant(1, 1, 10, QStringLiteral("a"), {}, 1, 1).bytes);
    // 255 in both flag bytes must read as off, the same rule as the 2 in the join notice test: a
    // plain nonzero check would turn them on.
    two.raw(participant(3, 1, 11, QStringLiteral("b"), {}, 255, 255).bytes);
    WireBytes none = test::commandHeader(0, 9999);
    // Room 5 in the body against 9999 in the header shows that the list event takes its room from
    // the body. A count of 0 is a valid answer and still raises an event.
    none.i32(5).i32(0);
    wire.receive(two.frame(1, 6, 5) + none.frame(1, 6, 5));

    ASSERT_EQ(wire.events.size(), 2u);
    const PackUser0ut_5& all = wire.event<PackUserGetRoomUsersEvent>(0).result;
    EXPECT_EQ(all.roomId, 9999);
    ASSERT_EQ(all.uservos.size(), 2);
    EXPECT_EQ(all.uservos[0]->userId, 10);
    EXPECT_TRUE(all.uservos[0]->isSpeakOn);
    EXPECT_EQ(all.uservos[1]->userId, 11);
    EXPECT_FALSE(all.uservos[1]->isSpeakOn);
    EXPECT_FALSE(all.uservos[1]->isVideoOn);
    const PackUser0ut_5& empty = wire.event<PackUserGetRoomUsersEvent>(1).result;
    EXPECT_EQ(empty.roomId, 5);
    EXPECT_TRUE(empty.uservos.isEmpty());
}

TEST(UserPackerDecode, ShortCommandsRaiseTheirRecords) {
    test::PacketRecorder wire(kUserEvents);
    const auto body = [](const char* hex) { return test::commandHeader(1, 3).hex(hex); };
    // Four frames arrive in a single chunk, so this also covers splitting by length. User and room
    // order differs by command: leave and right start with the user, hand and focus with the room.
    wire.receive(body("0000004d 00000003 ffff").frame(1, 6, 2) + // leave; trailing bytes are ignored
                 body("0000004d 01 00000200").frame(1, 6, 7) +   // right: user, flag, bit
                 body("00000003 0000004d 01").frame(1, 6, 15) +  // hand raised
                 body("00000003 0000004d 00").frame(1, 6, 16));  // focus cleared

    ASSERT_EQ(wire.types(),
              (QStringList{PackUserEvent::PACK_USER_LEAVE_ROOM, PackUserSynAuthEvent::PACK_USER_SYN_AUTH,
                           PackUserEvent::SYNC_USER_HANDS_UP, PackUserEvent::SET_FOCUS_USER}));
    // The index counts recorded events of whatever type, not events of the requested type, so it
    // must follow the order checked above. The record pointers are asserted before they are
    // dereferenced.
    auto leave = wire.event<PackUserEvent>(0).outAs<PackUserOut_2>();
    ASSERT_TRUE(leave);
    EXPECT_EQ(leave->userId, 77);
    EXPECT_EQ(leave->roomId, 3);
    const auto& auth = wire.event<PackUserSynAuthEvent>(1);
    EXPECT_EQ(auth.userId, 77);
    EXPECT_TRUE(auth.isOn);
    // 00000200 on the wire is 512: the value arrives as the number itself, not as a bit position.
    EXPECT_EQ(auth.auth, 512);
    auto hand = wire.event<PackUserEvent>(2).outAs<PackUserOut_15>();
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->roomId, 3);
    EXPECT_EQ(hand->userId, 77);
    EXPECT_TRUE(hand->isHandsUp);
    auto focus = wire.event<PackUserEvent>(3).outAs<PackUserOut_16>();
    ASSERT_TRUE(focus);
    EXPECT_EQ(focus->targetRoomId, 3);
    EXPECT_EQ(focus->focusUserId, 77);
    EXPECT_FALSE(focus->isFocus);
}

TEST(UserPackerDecode, SpeakingAndVideoNoticesCarryTheRecord) {
    test::PacketRecorder wire(kUserEvents);
    WireBytes audio = test::commandHeader(1, 3);
    audio.raw(participant(3, 1, 77, {}, {}, 1, 0).bytes);
    WireBytes video = test::commandHeader(1, 3);
    video.raw(participant(3, 1, 78, {}, {}, 0, 1).bytes);
    // These notices use commands 9 and 10, while the matching requests go out as 6 and 8. The body
    // is a whole participant record instead of the short target and flag of the requests.
    wire.receive(audio.frame(1, 6, 9) + video.frame(1, 6, 10));

    ASSERT_EQ(wire.types(), (QStringList{PackUserSynAudioEvent::PACK_USER_SYN_AUDIO,
                                         PackUserSynVideoEvent::PACK_USER_SYN_VIDEO}));
    EXPECT_EQ(wire.event<PackUserSynAudioEvent>(0).user->userId, 77);
    EXPECT_TRUE(wire.event<PackUserSynAudioEvent>(0).user->isSpeakOn);
    EXPECT_EQ(wire.event<PackUserSynVideoEvent>(1).user->userId, 78);
    EXPECT_TRUE(wire.event<PackUserSynVideoEvent>(1).user->isVideoOn);
    EXPECT_EQ(wire.event<PackUserSynVideoEvent>(1).user->mainTeacher, 1);
}

// Commands 1, 6 and 8 are sent by the client and have no incoming meaning; 3 is not known in
// either direction here. Numbers 2, 5, 7, 15 and 16 are used both ways, so a command's presence in
// the encoder says nothing about whether it can be received.
TEST(UserPackerDecode, RequestNumbersAndUnknownCommandsRaiseNothing) {
    test::PacketRecorder wire(kUserEvents);
    const auto body = test::commandHeader(1, 3).hex("0000004d 01 00000003 00000001");
    wire.receive(body.frame(1, 6, 1) + body.frame(1, 6, 6) + body.frame(1, 6, 8) + body.frame(1, 6, 3));
    EXPECT_TRUE(wire.events.empty());
}

// A complete, valid record follows the negative code, so the missing join event is due to the code
// and not to a short body. The code itself travels in obj.
TEST(UserPackerDecode, ANegativeCodeRaisesOnlyTheError) {
    test::PacketRecorder wire(kUserEvents);
    WireBytes payload = test::responseHeader(-100001);
    payload.raw(participant(3, 1, 77, {}, {}, 1, 1).bytes);
    wire.receive(payload.frame(2, 6, 4));

    ASSERT_EQ(wire.types(), QStringList{PackErrorMessageEvent::PACK_ERROR_MESSAGE});
    EXPECT_EQ(wire.event<PackErrorMessageEvent>(0).obj, -100001);
}

// A body cut short, or a count that cannot fit, loses its frame only: the next one decodes.
struct BrokenCase {
    const char* name;
    int command;
    // Body only, without the command header, which the test puts in front.
    QByteArray body;
};

class UserPackerBroken : public testing::TestWithParam<BrokenCase> {};

TEST_P(UserPackerBroken, FailsItsFrameAndTheNextDecodes) {
    const auto& c = GetParam();
    test::PacketRecorder wire(kUserEvents);
    WireBytes broken = test::commandHeader(1, 3);
    broken.raw(c.body);
    // User 1 and room 2 differ from the 77 and 3 of the broken bodies, so the check below can't be
    // met by leftovers of the failed frame.
    const QByteArray next = test::commandHeader(1, 3).hex("00000001 00000002").frame(1, 6, 2);
    // The body is already cut when frame() wraps it, so the broken frame's outer length agrees
    // with the bytes that follow. That is why the reader can find the next frame although this
    // body can't be parsed.
    wire.receive(broken.frame(1, 6, c.command) + next);

    ASSERT_EQ(wire.types(), QStringList{PackUserEvent::PACK_USER_LEAVE_ROOM}) << c.name;
    EXPECT_EQ(wire.event<PackUserEvent>(0).outAs<PackUserOut_2>()->userId, 1) << c.name;
}

// Drops n bytes from the end. The join time is the last 8 bytes of a participant record, so n = 1
// leaves 7 of them, and n = 9 also removes the video flag in front of it.
QByteArray cut(const QByteArray& b, int n = 1) {
    return b.left(b.size() - n);
}

INSTANTIATE_TEST_SUITE_P(
    All, UserPackerBroken,
    testing::Values(
        BrokenCase{"leave without its room", 2, fromHex("0000004d")},
        BrokenCase{"join notice without its join time", 4, cut(participant(3, 1, 77, {}, {}, 1, 1).bytes)},
        BrokenCase{"join notice whose name runs past the end", 4,
                   fromHex("00000003 00000001 0000004d 01 00ff 6162")},
        BrokenCase{"user list counting 2 records and holding 1", 5,
                   WireBytes().i32(9999).i32(2).raw(participant(1, 1, 10, {}, {}, 1, 1).bytes).bytes},
        BrokenCase{"user list counting a million records", 5, WireBytes().i32(9999).i32(1'000'000).bytes},
        BrokenCase{"right without its bit", 7, fromHex("0000004d 01 0000")},
        BrokenCase{"hands-up without its flag", 15, fromHex("00000003 0000004d")},
        BrokenCase{"focus without its flag", 16, fromHex("00000003 0000004d")},
        BrokenCase{"speaking notice cut short", 9, cut(participant(3, 1, 77, {}, {}, 1, 1).bytes, 9)}));

TEST(UserPackerRecord, EmptyNamesMakeTheShortestRecord) {
    ByteReader in(participant(3, 1, 77, {}, {}, 1, 1).bytes);
    // 12 for three ids, 1 for the role, 4 for two empty name lengths, 9 for two ints and a byte, 3
    // + 4 + 4 around the 518, 2 flags and 8 for the time: 47.
    EXPECT_EQ(in.remaining(), 47);
    const UserVOPtr u = PackUserUtils::onUserUnPack(in);
    EXPECT_TRUE(in.ok());
    // Ending exactly at the last byte matters as much as ok(): in a user list the following record
    // starts there.
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(u->userId, 77);
}

} // namespace
