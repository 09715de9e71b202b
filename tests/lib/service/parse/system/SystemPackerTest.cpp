/*
 * Checks both directions of the system packer, module 7, against bytes written out by hand. The
 * encode half builds a command record, sends it through a PacketRecorder and compares the
 * resulting frame with an expected one, and a companion test expects no bytes at all when a record
 * is incomplete or of the wrong type. The decode half feeds framed bodies to a recorder that was
 * given the event list, then checks which events were raised, in what order and with which values.
 * A last parameterized suite sends truncated bodies, each followed by a good frame, to show that
 * one broken frame does not disturb the next.
 */
#include "lib/events/packer/system/PackSystemCountDownEvent.h"
#include "lib/events/packer/system/PackSystemEvent.h"
#include "lib/events/packer/system/PackSystemGetVoiceSettingEvent.h"
#include "lib/events/packer/system/PackSystemSyncMouseFollowEvent.h"
#include "lib/events/packer/system/PackSystemSyncSettingEvent.h"
#include "lib/events/packer/system/PackSystemVoteEndEvent.h"
#include "lib/events/packer/system/PackSystemVoteOpenEvent.h"
#include "lib/events/packer/system/PackSystemVoteStartEvent.h"
#include "lib/events/packer/system/PackSystemVoteStopEvent.h"
#include "lib/service/parse/system/PackSystemCmd_1.h"
#include "lib/service/parse/system/PackSystemCmd_10.h"
#include "lib/service/parse/system/PackSystemCmd_11.h"
#include "lib/service/parse/system/PackSystemCmd_13.h"
#include "lib/service/parse/system/PackSystemCmd_14.h"
#include "lib/service/parse/system/PackSystemCmd_15.h"
#include "lib/service/parse/system/PackSystemCmd_16.h"
#include "lib/service/parse/system/PackSystemCmd_18.h"
#include "lib/service/parse/system/PackSystemCmd_22.h"
#include "lib/service/parse/system/PackSystemCmd_3.h"
#include "lib/service/parse/system/PackSystemCmd_31.h"
#include "lib/service/parse/system/PackSystemCmd_4.h"
#include "lib/service/parse/system/PackSystemCmd_5.h"
#include "lib/service/parse/system/PackSystemCmd_6.h"
#include "lib/service/parse/system/PackSystemCmd_7.h"
#include "lib/service/parse/system/PackSystemCmd_9.h"
#include "lib/service/parse/system/PackSystemOut_10.h"
#include "lib/service/parse/system/PackSystemOut_11.h"
#include "lib/service/parse/system/PackSystemOut_16.h"
#include "lib/service/parse/system/PackSystemOut_22.h"
#include "lib/service/parse/system/PackSystemOut_4.h"
#include "lib/service/parse/system/PackSystemOut_5.h"
#include "lib/service/parse/system/PackSystemOut_7.h"
#include "lib/service/parse/system/PackSystemOut_9.h"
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

// The event types the decode tests assert on, passed to the recorder when it is built. The error
// type is included so that an exact comparison of wire.types() also speaks about errors: the
// negative-code test expects it, and the broken-frame test expects it to be absent.
const QStringList kSystemEvents = {PackSystemSyncSettingEvent::PACK_SYSTEM_SYNC_SETTING,
                                   PackSystemCountDownEvent::PACK_SYSTEM_COUNT_DOWN,
                                   PackSystemVoteStartEvent::PACK_SYSTEM_VOTE_START,
                                   PackSystemVoteStartEvent::PACK_SYSTEM_VOTE_JIAJIA,
                                   PackSystemVoteEndEvent::PACK_SYSTEM_VOTE_END,
                                   PackSystemEvent::RANDOM_SELECT,
                                   PackSystemEvent::RANDOM_START,
                                   PackSystemEvent::SYNC_NAV_TAB,
                                   PackSystemEvent::SYNC_VIDEO_LIVE_ON,
                                   PackSystemEvent::SYNC_SCREEN_SHARE_ON,
                                   PackSystemEvent::CHANGE_ALL_SETTING,
                                   PackSystemEvent::CHANGE_SESSION_MODE,
                                   PackSystemSyncMouseFollowEvent::PACK_SYSTEM_SYNC_MOUSE_FOLLOW,
                                   PackSystemGetVoiceSettingEvent::PACK_SYSTEM_GET_VOICE_SETTING,
                                   PackSystemVoteStopEvent::PACK_SYSTEM_VOTE_STOP,
                                   PackSystemVoteOpenEvent::OPEN_VOTE,
                                   PackErrorMessageEvent::PACK_ERROR_MESSAGE};

// Own user 56 in room 1 at the pinned send time.
const char* kHead56 = "00000038 00000001 0000018bcfe56800";

// Builds a record with the common header fields filled in, then lets fill set the fields of the
// concrete type R. User 56 and room 1 must stay in step with kHead56, and magic 8, protocol type 1
// and module 7 with the "08 01 0007" in the expected frames. Without a template argument the
// result is a plain PackCmdInVO, which suits commands that have no body.
template <class R = PackCmdInVO>
std::unique_ptr<PackCmdInVO> record(int command, int forward, std::function<void(R&)> fill = {}) {
    auto r = std::make_unique<R>();
    r->appModule = 7;
    r->commandType = command;
    r->forwardType = forward;
    r->userId = 56;
    r->roomId = 1;
    r->magic = 8;
    r->protocolType = 1;
    // An empty std::function throws when called, so the default fill has to be tested first. It
    // runs after the header fields are set and could therefore override them.
    if (fill) fill(*r);
    // Moves the unique_ptr<R> into a pointer to the base, so R has to derive from PackCmdInVO.
    return r;
}

// The setting of the voice-setting example; name, volume2 and the mode are not written.
std::shared_ptr<AudioSettingVO> exampleVoice() {
    auto vo = std::make_shared<AudioSettingVO>();
    vo->name = QStringLiteral("mic");
    vo->volume = 80;
    // Differs from volume on purpose: the expected block holds 42a00000, the float 80.0, so a
    // packer that picked volume2 instead would fail the comparison.
    vo->volume2 = 33;
    vo->videoQuality = 70;
    vo->isEchoSuppression = true;
    vo->fluent = 0;
    // A negative level shows that the field is written as a signed 32-bit value: -20 becomes
    // ffffffec.
    vo->noiseLevel = -20;
    vo->quality = 6;
    // The expected block ends in "fullDuplex" instead of this text, so copying the mode from the
    // record would change both the length prefix and the bytes.
    vo->enhancedOptionMode = QStringLiteral("headset");
    return vo;
}

// isAllow, volume 80, quality 70, echo 1, buffer 0, frames 0, noise -20, encode 6, micros "",
// mode "fullDuplex": 40 bytes.
const char* kVoiceBlock = "00 42a00000 00000046 01 00000000 00000000 ffffffec 00000006 0000 000a"
                          "66756c6c4475706c6578";

// One row of the encode table. The record comes from a factory because googletest copies parameter
// values and a unique_ptr cannot be copied; it also gives the test a fresh record when it runs.
struct EncodeCase {
    const char* name;
    std::function<std::unique_ptr<PackCmdInVO>()> make;
    QByteArray expected;
};

// Carries no state of its own; it ties the EncodeCase rows to the test body below.
class SystemPackerEncode : public testing::TestWithParam<EncodeCase> {};

TEST_P(SystemPackerEncode, WritesTheFrameOfTheFieldTable) {
    const auto& c = GetParam();
    test::PacketRecorder wire;
    const auto rec = c.make();
    // Both sides are turned into hex text so that a mismatch prints as readable bytes, and c.name
    // tells which row failed.
    EXPECT_EQ(test::toHex(wire.send(*rec)).toStdString(), test::toHex(c.expected).toStdString()) << c.name;
}

// Joins the parts of an expected frame: length, magic, protocol type, module and command, then the
// user, room and time of kHead56, then the forward byte and the body. The length is not computed
// here but is typed in by the caller. It counts what follows the command number, which is 16 bytes
// of kHead56, 1 forward byte and the body: an empty body gives 0x11, and the 40-byte voice block
// gives 17 + 40 = 57 = 0x39. Changing a body means changing that number too.
QByteArray frame(const char* lenMagicProtoModCmd, const char* forward, const char* body) {
    return fromHex(lenMagicProtoModCmd) + fromHex(kHead56) + fromHex(forward) + fromHex(body);
}

// Each row pairs a record with its complete frame. Field values are mostly distinct within a row,
// so two swapped fields show up as different bytes. Integers are big-endian, and strings carry a
// 16-bit length in front, as in "0002 6162" for "ab". The third argument of frame() has to repeat
// the forward type given to record().
INSTANTIATE_TEST_SUITE_P(
    All, SystemPackerEncode,
    testing::Values(
        EncodeCase{"own voice setting: the 40-byte block, no user id",
                   [] {
                       return record<PackSystemCmd_14>(14, 0, [](auto& r) {
                           // Set although command 14 does not write it: the expected body starts
                           // directly with the voice block, so a stray 00000063 would be noticed.
                           r.targetUserId = 99;
                           r.vo = exampleVoice();
                       });
                   },
                   frame("00000039 08 01 0007 000e", "00", kVoiceBlock)},
        EncodeCase{"changed voice setting: the target, then the block (44 bytes)",
                   [] {
                       return record<PackSystemCmd_15>(15, 0, [](auto& r) {
                           // Here the target is written, as 00000063 ahead of the block. The four
                           // extra bytes raise the length from 0x39 to 0x3d.
                           r.targetUserId = 99;
                           r.vo = exampleVoice();
                       });
                   },
                   fromHex("0000003d 08 01 0007 000f") + fromHex(kHead56) + fromHex("00 00000063") +
                       fromHex(kVoiceBlock)},
        EncodeCase{"vote answer 0x103 travels as its low byte",
                   [] { return record<PackSystemCmd_5>(5, 2, [](auto& r) { r.result = 0x103; }); },
                   frame("00000012 08 01 0007 0005", "02", "03")},
        EncodeCase{
            "results published: header only",
            [] { return record<PackSystemCmd_6>(6, 2, [](auto& r) { r.forwardUserList = QList<int>{}; }); },
            frame("00000011 08 01 0007 0006", "02", "")},
        EncodeCase{"vote stopped: header only", [] { return record<PackSystemCmd_18>(18, 2); },
                   frame("00000011 08 01 0007 0012", "02", "")},
        EncodeCase{"vote panel opened: header only", [] { return record<PackSystemCmd_31>(31, 2); },
                   frame("00000011 08 01 0007 001f", "02", "")},
        EncodeCase{"rights switch keeps allMember as given",
                   [] {
                       return record<PackSystemCmd_16>(16, 2, [](auto& r) {
                           // Goes out unchanged as 01. The decoding side inverts this byte, so
                           // sending and receiving are not mirror images, and a round trip would
                           // flip the value.
                           r.allMember = 1;
                           r.audioType = 1;
                           r.vedioType = 0;
                           r.paintType = 2;
                       });
                   },
                   frame("00000015 08 01 0007 0010", "02", "01 01 00 02")},
        EncodeCase{"vote start: kind, options, seconds, question",
                   [] {
                       return record<PackSystemCmd_4>(4, 2, [](auto& r) {
                           // Kind and option count take one byte each, while the seconds take
                           // four: 2, 4 and 30 become "02 04 0000001e". With the four bytes of the
                           // question the body is 10 long, and 17 + 10 gives the length 0x1b.
                           r.voteType = 2;
                           r.size = 4;
                           r.second = 30;
                           r.description = QStringLiteral("ab");
                       });
                   },
                   frame("0000001b 08 01 0007 0004", "02", "02 04 0000001e 0002 6162")},
        EncodeCase{"random pick: kind, reset, count, ids",
                   [] {
                       return record<PackSystemCmd_7>(7, 2, [](auto& r) {
                           r.animationType = 2;
                           r.needReset = true;
                           // The count in front of the ids comes from the size of this list: two
                           // entries give 00000002, followed by 5 and 6 as 32-bit values.
                           r.userIds = {5, 6};
                       });
                   },
                   frame("0000001f 08 01 0007 0007", "02", "02 01 00000002 00000005 00000006")},
        EncodeCase{"countdown: second, maximum, range, status",
                   [] {
                       return record<PackSystemCmd_3>(3, 2, [](auto& r) {
                           // The fields are assigned in a different order from the one on the
                           // wire, which is second, maxSecond, visibleRange, status. Four
                           // different values make a wrong order visible.
                           r.visibleRange = 1;
                           r.second = 10;
                           r.status = 2;
                           r.maxSecond = 60;
                       });
                   },
                   frame("0000001b 08 01 0007 0003", "02", "0000000a 0000003c 01 02")},
        EncodeCase{"screen share: name, on, width, height",
                   [] {
                       return record<PackSystemCmd_11>(11, 3, [](auto& r) {
                           // The name comes first, so the offsets of the flag and the sizes depend
                           // on its length; "s" takes three bytes including its prefix.
                           r.screenShareName = QStringLiteral("s");
                           r.isOn = true;
                           r.screenWidth = 800;
                           r.screenHeight = 600;
                       });
                   },
                   frame("0000001d 08 01 0007 000b", "03", "0001 73 01 00000320 00000258")},
        EncodeCase{"setting word",
                   [] { return record<PackSystemCmd_1>(1, 2, [](auto& r) { r.setting = 0x12345; }); },
                   frame("00000015 08 01 0007 0001", "02", "00012345")},
        EncodeCase{"navigation tab", [] { return record<PackSystemCmd_9>(9, 2, [](auto& r) { r.tab = 2; }); },
                   frame("00000012 08 01 0007 0009", "02", "02")},
        EncodeCase{"video live",
                   [] {
                       return record<PackSystemCmd_10>(10, 2, [](auto& r) {
                           r.liveName = QStringLiteral("v");
                           r.isOn = true;
                       });
                   },
                   frame("00000015 08 01 0007 000a", "02", "0001 76 01")},
        EncodeCase{"ask for a voice setting",
                   [] { return record<PackSystemCmd_13>(13, 0, [](auto& r) { r.targetUserId = 77; }); },
                   frame("00000015 08 01 0007 000d", "00", "0000004d")},
        EncodeCase{
            "session phase",
            [] { return record<PackSystemCmd_22>(22, 2, [](auto& r) { r.currentSessionMode = 102; }); },
            frame("00000012 08 01 0007 0016", "02", "66")},
        EncodeCase{"music, pointer and random start have no body", [] { return record(8, 2); },
                   frame("00000011 08 01 0007 0008", "02", "")},
        EncodeCase{"magic and protocol type come from the record",
                   [] {
                       // Replaces the values that record() put in, so the frame must start its
                       // header with "00 04" instead of "08 01". This would catch a packer that
                       // wrote constants there.
                       auto r = record(77, 0);
                       r->magic = 0;
                       r->protocolType = 4;
                       return r;
                   },
                   frame("00000011 00 04 0007 004d", "00", "")}));

// An empty result stands for nothing sent. Two rows leave the vo pointer unset. The other two have
// a command number that does not match the record type: 5 with a vote-start record, and 7 with the
// plain base record, which has no id list to write.
TEST(SystemPackerRefuse, ARequestWithoutItsRecordIsNotSent) {
    test::PacketRecorder wire;
    EXPECT_TRUE(wire.send(*record<PackSystemCmd_14>(14, 0)).isEmpty()) << "voice setting without vo";
    EXPECT_TRUE(wire.send(*record<PackSystemCmd_15>(15, 0)).isEmpty()) << "voice change without vo";
    EXPECT_TRUE(wire.send(*record<PackSystemCmd_4>(5, 2)).isEmpty()) << "vote answer as a vote start";
    EXPECT_TRUE(wire.send(*record(7, 2)).isEmpty()) << "random pick without its list";
}

// Starts a command body with a header for user 3 in room 2 and appends the hex. Decode tests rely
// on these two numbers when they check sendUserID and roomId. The caller still has to add the
// outer frame with kind, module and command.
WireBytes cmd(const char* body) {
    return test::commandHeader(3, 2).hex(body);
}

// The first byte is inverted: 00 decodes to allMember true, while 01 and ff both decode to false,
// so any nonzero value tried here counts as off. The other three bytes are taken as they are and
// signed, which is why ff arrives as -1. The three frames are passed as one buffer and must come
// apart into three events.
TEST(SystemPackerDecode, RightsSwitchInvertsOnlyTheMembersByte) {
    test::PacketRecorder wire(kSystemEvents);
    wire.receive(cmd("00 01 00 01").frame(1, 7, 16) + cmd("01 00 01 ff").frame(1, 7, 16) +
                 cmd("ff 01 01 01").frame(1, 7, 16));
    ASSERT_EQ(wire.events.size(), 3u);
    const auto out = [&](size_t i) {
        // any_cast by value throws if the event holds another type, so a wrong payload type fails
        // the test instead of yielding garbage.
        return std::any_cast<PackSystemOut_16>(wire.event<PackSystemEvent>(i).value);
    };
    EXPECT_EQ(wire.events[0]->type(), PackSystemEvent::CHANGE_ALL_SETTING);
    EXPECT_TRUE(out(0).allMember);
    EXPECT_EQ(out(0).audioType, 1);
    EXPECT_EQ(out(0).vedioType, 0);
    EXPECT_EQ(out(0).paintType, 1);
    EXPECT_FALSE(out(1).allMember);
    EXPECT_EQ(out(1).paintType, -1);
    EXPECT_FALSE(out(2).allMember);
}

TEST(SystemPackerDecode, VoiceSettingBlockUnderItsNames) {
    test::PacketRecorder wire(kSystemEvents);
    // user 77, allowed, volume 0.8, quality 70, echo 1, buffer 0.5, frames 2, noise -20, encode 6,
    // micros "m", mode "headset"
    const char* block = "0000004d 01 3f4ccccd 00000046 01 3f000000 00000002 ffffffec 00000006 0001 6d"
                        "0007 68656164736574";
    // The same block is sent as command 13 and as command 15, and both must raise the same event
    // type. The fields are then read from the second event, the one from command 15.
    wire.receive(cmd(block).frame(1, 7, 13) + cmd(block).frame(1, 7, 15));
    ASSERT_EQ(wire.types(), (QStringList{PackSystemGetVoiceSettingEvent::PACK_SYSTEM_GET_VOICE_SETTING,
                                         PackSystemGetVoiceSettingEvent::PACK_SYSTEM_GET_VOICE_SETTING}));
    const PackSystemOut_13& v = wire.event<PackSystemGetVoiceSettingEvent>(1).obj;
    EXPECT_EQ(v.userId, 77);
    EXPECT_TRUE(v.isAllow);
    // The wire holds a 32-bit float, and 0.8f widened to double is about 0.800000012. Comparing
    // with the double literal 0.8 would fail, so the expectation takes the same detour through
    // float.
    EXPECT_DOUBLE_EQ(v.volume, double(0.8f));
    EXPECT_EQ(v.videoQuality, 70);
    EXPECT_EQ(v.isEchosuppression, 1);
    // 0.5 has an exact binary form, so plain equality is enough here, unlike for the volume.
    EXPECT_EQ(v.bufferTime, 0.5);
    EXPECT_EQ(v.framesPerPacket, 2);
    EXPECT_EQ(v.noiseSuppressionLevel, -20);
    EXPECT_EQ(v.encodeQuality, 6);
    EXPECT_EQ(v.micros, QStringLiteral("m"));
    EXPECT_EQ(v.enhancedOptionMode, QStringLiteral("headset"));
}

// Follows a vote through commands 4, 5 and 6. Commands 4 and 5 both arrive as
// PackSystemVoteStartEvent but under different type names and with different payload classes, so
// the payload has to be fetched with objAs and the pointer checked before use.
TEST(SystemPackerDecode, VotesFromStartToResults) {
    test::PacketRecorder wire(kSystemEvents);
    WireBytes results = test::commandHeader(3, 2);
    // The body is one size byte, a 32-bit entry count, then id, name and answer for each entry.
    // The first entry has a non-ASCII name and the second an empty one, so a wrongly computed
    // string length would shift whatever follows it.
    results.i8(3).i32(2).i32(10).utf(QStringLiteral("王")).i8(5).i32(11).utf(QString()).i8(1);
    wire.receive(cmd("01 85 0000003c 0003 3f3f3f").frame(1, 7, 4) + // option count 0x85
                 cmd("ff 00000003 0000000a").frame(1, 7, 5) +       // first byte skipped
                 results.frame(1, 7, 6) + cmd("04 00000000").frame(1, 7, 6));

    ASSERT_EQ(wire.types(), (QStringList{PackSystemVoteStartEvent::PACK_SYSTEM_VOTE_START,
                                         PackSystemVoteStartEvent::PACK_SYSTEM_VOTE_JIAJIA,
                                         PackSystemVoteEndEvent::PACK_SYSTEM_VOTE_END,
                                         PackSystemVoteEndEvent::PACK_SYSTEM_VOTE_END}));
    const auto* start = wire.event<PackSystemVoteStartEvent>(0).objAs<PackSystemOut_4>();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->voteType, 1);
    // The option count is read as a signed byte: 0x85 is 133, and 133 - 256 = -123.
    EXPECT_EQ(start->size, -123);
    EXPECT_EQ(start->second, 60);
    EXPECT_EQ(start->description, QStringLiteral("???"));
    const auto* count = wire.event<PackSystemVoteStartEvent>(1).objAs<PackSystemOut_5>();
    ASSERT_TRUE(count);
    // The body is "ff 00000003 0000000a". The value 3 can only come out if exactly one byte is
    // passed over before the two integers.
    EXPECT_EQ(count->voteNowNum, 3);
    EXPECT_EQ(count->time, 10);
    const PackSystemOut_6& end = wire.event<PackSystemVoteEndEvent>(2).obj;
    EXPECT_EQ(end.size, 3);
    // The body sent above contains no status, so the field is expected to be 0.
    EXPECT_EQ(end.status, 0);
    ASSERT_EQ(end.result2.size(), 2);
    EXPECT_EQ(end.result2[0].userId, 10);
    EXPECT_EQ(end.result2[0].userName, QStringLiteral("王"));
    EXPECT_EQ(end.result2[0].result, 5);
    EXPECT_EQ(end.result2[1].userId, 11);
    EXPECT_EQ(end.result2[1].result, 1);
    // A count of zero is valid: the event is still raised, with an empty list.
    EXPECT_TRUE(wire.event<PackSystemVoteEndEvent>(3).obj.result2.isEmpty());
}

TEST(SystemPackerDecode, CommandsWithoutABodyStillRaise) {
    test::PacketRecorder wire(kSystemEvents);
    // The frames carry a header and nothing after it. Decoding must not demand a payload here, and
    // the random start must leave its value unset, which the last check confirms.
    wire.receive(cmd("").frame(1, 7, 77) + cmd("").frame(1, 7, 31) + cmd("").frame(1, 7, 18));
    ASSERT_EQ(wire.types(), (QStringList{PackSystemEvent::RANDOM_START, PackSystemVoteOpenEvent::OPEN_VOTE,
                                         PackSystemVoteStopEvent::PACK_SYSTEM_VOTE_STOP}));
    EXPECT_FALSE(wire.event<PackSystemEvent>(0).value.has_value());
}

TEST(SystemPackerDecode, ShortStateCommands) {
    test::PacketRecorder wire(kSystemEvents);
    // Seven commands go through one receive call, so the position in the type list and the index
    // given to wire.event below must follow this order. Inserting a command in the middle moves
    // every later index.
    wire.receive(cmd("00012345").frame(1, 7, 1) + cmd("0000000a 0000003c 01 02").frame(1, 7, 3) +
                 cmd("02 01 00000002 00000005 00000006").frame(1, 7, 7) + cmd("03").frame(1, 7, 9) +
                 cmd("0001 76 01").frame(1, 7, 10) + cmd("01 41200000 c1a00000").frame(1, 7, 12) +
                 cmd("67").frame(1, 7, 22));
    ASSERT_EQ(wire.types(),
              (QStringList{PackSystemSyncSettingEvent::PACK_SYSTEM_SYNC_SETTING,
                           PackSystemCountDownEvent::PACK_SYSTEM_COUNT_DOWN, PackSystemEvent::RANDOM_SELECT,
                           PackSystemEvent::SYNC_NAV_TAB, PackSystemEvent::SYNC_VIDEO_LIVE_ON,
                           PackSystemSyncMouseFollowEvent::PACK_SYSTEM_SYNC_MOUSE_FOLLOW,
                           PackSystemEvent::CHANGE_SESSION_MODE}));
    // The word is kept whole: 0x12345 needs more than 16 bits, so a narrower read would lose its
    // top part.
    EXPECT_EQ(wire.event<PackSystemSyncSettingEvent>(0).obj, 0x12345);
    const PackSystemOut_3& down = wire.event<PackSystemCountDownEvent>(1).obj;
    EXPECT_EQ(down.second, 10);
    EXPECT_EQ(down.maxSecond, 60);
    EXPECT_EQ(down.visibelRange, 1);
    EXPECT_EQ(down.status, 2);
    const auto pick = std::any_cast<PackSystemOut_7>(wire.event<PackSystemEvent>(2).value);
    EXPECT_EQ(pick.animationType, 2);
    EXPECT_TRUE(pick.needReset);
    EXPECT_EQ(pick.userIds, (QList<int>{5, 6}));
    const auto tab = std::any_cast<PackSystemOut_9>(wire.event<PackSystemEvent>(3).value);
    EXPECT_EQ(tab.focusNavigationTab, 3);
    EXPECT_EQ(tab.sendUserID, 3); // the header's user
    const auto live = std::any_cast<PackSystemOut_10>(wire.event<PackSystemEvent>(4).value);
    EXPECT_EQ(live.roomId, 2);
    EXPECT_EQ(live.liveName, QStringLiteral("v"));
    EXPECT_TRUE(live.isOn);
    const PackSystemOut_12& mouse = wire.event<PackSystemSyncMouseFollowEvent>(5).obj;
    EXPECT_EQ(mouse.status, 1);
    // The coordinates are floats on the wire: 41200000 is 10.0 and c1a00000 is -20.0. Both are
    // exact, so equality holds, and the second shows that negative positions survive.
    EXPECT_EQ(mouse.x, 10.0);
    EXPECT_EQ(mouse.y, -20.0);
    EXPECT_EQ(std::any_cast<PackSystemOut_22>(wire.event<PackSystemEvent>(6).value).currentSessionMode, 103);
}

// The same body layout arrives once as a response and once as a command. A response is built from
// a result code instead of a user and a room, and its event is expected to have room 0; the
// command takes room 2 from its header.
TEST(SystemPackerDecode, ScreenShareTakesTheRoomOfItsHeader) {
    test::PacketRecorder wire(kSystemEvents);
    WireBytes response = test::responseHeader(0);
    response.hex("0001 73 01 00000320 00000258");
    wire.receive(response.frame(2, 7, 11) + cmd("0001 73 00 00000001 00000002").frame(1, 7, 11));
    ASSERT_EQ(wire.events.size(), 2u);
    const auto a = std::any_cast<PackSystemOut_11>(wire.event<PackSystemEvent>(0).value);
    EXPECT_EQ(a.roomId, 0);
    EXPECT_EQ(a.streamName, QStringLiteral("s"));
    EXPECT_TRUE(a.isOn);
    EXPECT_EQ(a.screenWidth, 800);
    EXPECT_EQ(a.screenHeight, 600);
    const auto b = std::any_cast<PackSystemOut_11>(wire.event<PackSystemEvent>(1).value);
    EXPECT_EQ(b.roomId, 2);
    EXPECT_FALSE(b.isOn);
}

// Four frames that raise none of the listed events are followed by one that does. The final event
// can only be decoded if the reader ended each silent frame at its boundary, whatever the body
// held.
TEST(SystemPackerDecode, SilentCommandsConsumeTheirFrame) {
    test::PacketRecorder wire(kSystemEvents);
    // music (its six bytes read and dropped), the own voice setting, unknown 2 and 20; then a phase
    wire.receive(cmd("00000001 02 03").frame(1, 7, 8) + cmd(kVoiceBlock).frame(1, 7, 14) +
                 cmd("00000001").frame(1, 7, 2) + cmd("00000001").frame(1, 7, 20) +
                 cmd("65").frame(1, 7, 22));
    ASSERT_EQ(wire.types(), QStringList{PackSystemEvent::CHANGE_SESSION_MODE});
}

// The byte 66 behind the code would be a valid phase, 102, for command 22. It must not produce a
// phase event: with a negative result the code itself is reported and the body is ignored.
TEST(SystemPackerDecode, ANegativeCodeRaisesOnlyTheError) {
    test::PacketRecorder wire(kSystemEvents);
    WireBytes payload = test::responseHeader(-100006);
    payload.hex("66");
    wire.receive(payload.frame(2, 7, 22));
    ASSERT_EQ(wire.types(), QStringList{PackErrorMessageEvent::PACK_ERROR_MESSAGE});
    EXPECT_EQ(wire.event<PackErrorMessageEvent>(0).obj, -100006);
}

// One malformed body. The header is added by the test, so body starts at the first field of the
// command.
struct BrokenCase {
    const char* name;
    int command;
    QByteArray body;
};

class SystemPackerBroken : public testing::TestWithParam<BrokenCase> {};

// The short body is followed in the same buffer by a valid phase change. Exactly one event is
// expected, which shows two things: the broken frame raised none of the listed events, not even a
// partly filled one, and reading resumed at the start of the next frame.
TEST_P(SystemPackerBroken, FailsItsFrameAndTheNextDecodes) {
    const auto& c = GetParam();
    test::PacketRecorder wire(kSystemEvents);
    WireBytes broken = test::commandHeader(3, 2);
    // raw takes the bytes as they are, since the body has already been converted from hex.
    broken.raw(c.body);
    wire.receive(broken.frame(1, 7, c.command) + cmd("66").frame(1, 7, 22));
    ASSERT_EQ(wire.types(), QStringList{PackSystemEvent::CHANGE_SESSION_MODE}) << c.name;
}

// Removes the last byte of a valid body, so the final field is left incomplete: "00012345" becomes
// the three bytes 00 01 23.
QByteArray cut(const char* hex) {
    const QByteArray b = fromHex(hex);
    return b.left(b.size() - 1);
}

// The rows cover different ways to run out of data: a last field cut short, a string that declares
// 5 bytes and holds 2, and a count larger than its entries. The million case, 000f4240, has no
// entries behind it, so the count must not be believed before the data is there. In the command 13
// row the mode still declares 10 bytes but only 9 remain. A new row must fail inside its own body,
// because the frame after it has to decode.
INSTANTIATE_TEST_SUITE_P(
    All, SystemPackerBroken,
    testing::Values(
        BrokenCase{"setting word cut", 1, cut("00012345")},
        BrokenCase{"countdown without status", 3, cut("0000000a 0000003c 01 02")},
        BrokenCase{"vote start whose question runs past the end", 4, fromHex("01 04 0000003c 0005 6162")},
        BrokenCase{"vote count cut", 5, cut("ff 00000003 0000000a")},
        BrokenCase{"results counting 2 entries and holding 1", 6, fromHex("03 00000002 0000000a 0000 05")},
        BrokenCase{"results counting a million", 6, fromHex("03 000f4240")},
        BrokenCase{"random pick counting 3 ids and holding 2", 7,
                   fromHex("02 01 00000003 00000005 00000006")},
        BrokenCase{"empty navigation tab", 9, QByteArray()},
        BrokenCase{"live without its flag", 10, fromHex("0001 76")},
        BrokenCase{"screen share without its height", 11, cut("0001 73 01 00000320 00000258")},
        BrokenCase{"pointer cut", 12, cut("01 41200000 c1a00000")},
        BrokenCase{"voice setting without its mode", 13,
                   (fromHex("0000004d") + fromHex(kVoiceBlock)).chopped(1)},
        BrokenCase{"voice change cut", 15, fromHex("0000004d 01")},
        BrokenCase{"rights switch with three bytes", 16, fromHex("00 01 00")}));

} // namespace
