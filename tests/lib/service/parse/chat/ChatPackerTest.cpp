/*
 * Checks the chat codec byte for byte in both directions. One half sends request records through a
 * recorder and compares the frame with hand-written hex; the other builds frames by hand, feeds
 * them in and inspects the events raised. The two meet in a round trip, where an encoded frame is
 * fed back to the decoder. The time stamp gets the closest attention, because it is a double in
 * the records but a decimal string on the wire.
 */
#include "lib/service/parse/chat/ChatPacker.h"
#include "lib/events/packer/chat/PackChatEvent.h"
#include "lib/service/parse/chat/PackChatCmdIn_1.h"
#include "lib/service/socket/PackErrorMessageEvent.h"
#include "support/Hex.h"
#include "support/PacketRecorder.h"
#include "support/WireBytes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vexa;
using namespace vexa::lib;
using test::fromHex;
using test::WireBytes;

namespace {

// Event types the decoding tests record. The error type is included so that an error answer shows
// up in the list and its order against messages can be checked.
const QStringList kChatEvents = {PackChatEvent::PACK_CHAT_RECEIVE, PackErrorMessageEvent::PACK_ERROR_MESSAGE};

// Builds a chat request with a fixed header and variable body fields. The header values reappear
// in the expected hex: module 5 as 0005, user 56 as 00000038, room 1, magic 08 and forward type
// 02.
PackChatCmdIn_1 message(int toUserId, const QString& nick, const QString& content, int contentType,
                        double stamp) {
    PackChatCmdIn_1 r;
    r.appModule = 5;
    r.commandType = 1;
    r.forwardType = 2;
    r.userId = 56;
    r.roomId = 1;
    r.magic = 8;
    r.protocolType = 1;
    r.toUserId = toUserId;
    r.nickName = nick;
    r.content = content;
    r.contentType = contentType;
    r.timeStamp = stamp;
    return r;
}

TEST(ChatPackerEncode, MessageWithAThirteenDigitStamp) {
    test::PacketRecorder wire;
    const QByteArray frame =
        wire.send(message(0, QStringLiteral("Li"), QStringLiteral("<b>hi</b>"), 0, 1'441'708'200'000.0));
    // user 56, to 0, "Li", "<b>hi</b>", kind 0, "1441708200000"
    const QByteArray body = fromHex("00000038 00000000 0002 4c69 0009 3c623e68693c2f623e 00000000"
                                    "000d 31343431373038323030303030");
    // The first field counts what follows the command number: 17 header bytes (user, room, time,
    // forward type) plus 42 of body make 59, or 0x3b. The time 0x18bcfe56800 is 1,700,000,000,000
    // ms and is separate from the stamp in the body.
    const QByteArray expected =
        fromHex("0000003b 08 01 0005 0001 00000038 00000001 0000018bcfe56800 02") + body;
    EXPECT_EQ(test::toHex(frame).toStdString(), test::toHex(expected).toStdString());
}

TEST(ChatPackerEncode, AssistantMessageAndStampsAreDigitsOnly) {
    test::PacketRecorder wire;
    // to the assistant: target -10086, kind 5, the user name as nick; a fraction of a millisecond is
    // dropped, since the receivers read the stamp as whole milliseconds
    const QByteArray frame =
        wire.send(message(-10086, QStringLiteral("u"), QString(), 5, 9'999'999'999'999.75));
    // The stamp keeps 13 digits; rounding up instead of cutting would give 14 and change the
    // length prefix. The target -10086 travels as two's complement, ffffd89a.
    const QByteArray body =
        fromHex("00000038 ffffd89a 0001 75 0000 00000005 000d 39393939393939393939393939");
    // The body starts at byte 27: 10 bytes up to the command number, then the 17 header bytes.
    EXPECT_EQ(frame.mid(27).toHex(), body.toHex());
    // a stamp too large for an int32 or a 'g' format still has no exponent
    const QByteArray big = wire.send(message(0, {}, {}, 0, 1e17));
    // 0x12 is 18, the digit count of 1e17. The explicit size 2 is needed because the prefix starts
    // with a zero byte, which would otherwise end the literal.
    EXPECT_TRUE(big.endsWith(QByteArray("\x00\x12", 2) + "100000000000000000")) << big.toHex().toStdString();
}

TEST(ChatPackerEncode, OtherCommandsHaveNoBodyAndCommandOneNeedsItsRecord) {
    test::PacketRecorder wire;
    PackChatCmdIn_1 other = message(0, QStringLiteral("x"), QStringLiteral("y"), 0, 1);
    other.commandType = 2;
    // The length 0x11 is 17, so the frame ends with the header although nick and content are set.
    EXPECT_EQ(wire.send(other).toHex(),
              fromHex("00000011 08 01 0005 0002 00000038 00000001 0000018bcfe56800 02").toHex());
    PackCmdInVO plain;
    plain.appModule = 5;
    plain.commandType = 1;
    // A plain request carries no chat fields, so command 1 yields an empty frame rather than a
    // header without its body.
    EXPECT_TRUE(wire.send(plain).isEmpty());
}

// Lays out a decodable message: the command header, then the fields in wire order. The user id
// goes into both the header and the body.
WireBytes chatBody(int userId, int toUserId, const QString& nick, const QString& content, int kind,
                   const QString& stamp) {
    WireBytes w = test::commandHeader(userId, 1);
    w.i32(userId).i32(toUserId).utf(nick).utf(content).i32(kind).utf(stamp);
    return w;
}

TEST(ChatPackerDecode, EveryCommandNumberIsAMessageAndStampsParse) {
    test::PacketRecorder wire(kChatEvents);
    wire.receive(
        chatBody(56, 0, QStringLiteral("我"), QStringLiteral("<p>hi</p>"), 0, QStringLiteral("1441708200000"))
            .frame(1, 5, 1) +
        chatBody(7, -10086, QStringLiteral("u"), {}, 5, QString()).frame(1, 5, 9) +
        chatBody(8, 0, {}, {}, 4, QStringLiteral("soon")).frame(1, 5, 1));
    ASSERT_EQ(wire.types(), (QStringList{PackChatEvent::PACK_CHAT_RECEIVE, PackChatEvent::PACK_CHAT_RECEIVE,
                                         PackChatEvent::PACK_CHAT_RECEIVE}));
    const PackChatCmdOut_1& own = wire.event<PackChatEvent>(0).obj;
    EXPECT_EQ(own.userId, 56);
    EXPECT_EQ(own.toUserId, 0);
    EXPECT_EQ(own.nickName, QStringLiteral("我"));
    EXPECT_EQ(own.content, QStringLiteral("<p>hi</p>"));
    EXPECT_EQ(own.contentType, 0);
    EXPECT_EQ(own.timeStamp, 1'441'708'200'000.0);
    const PackChatCmdOut_1& assistant = wire.event<PackChatEvent>(1).obj;
    EXPECT_EQ(assistant.toUserId, -10086);
    EXPECT_EQ(assistant.contentType, 5);
    EXPECT_EQ(assistant.timeStamp, 0.0); // an empty stamp
    // Unparsable text gives NaN, unlike an empty stamp, which gives 0. NaN compares unequal even
    // to itself, hence isnan.
    EXPECT_TRUE(std::isnan(wire.event<PackChatEvent>(2).obj.timeStamp));
}

TEST(ChatPackerDecode, ARoundTripKeepsTheStamp) {
    test::PacketRecorder wire(kChatEvents);
    QByteArray frame =
        wire.send(message(0, QStringLiteral("n"), QStringLiteral("c"), 1, 1'700'000'000'123.0));
    // Byte 5 is the frame type, after four length bytes and the magic byte.
    frame[5] = 1; // as the server passes it on: a command frame
    wire.receive(frame);
    ASSERT_EQ(wire.events.size(), 1u);
    EXPECT_EQ(wire.event<PackChatEvent>(0).obj.timeStamp, 1'700'000'000'123.0);
    EXPECT_EQ(wire.event<PackChatEvent>(0).obj.contentType, 1);
}

TEST(ChatPackerDecode, ErrorsAndCutBodiesRaiseNoMessage) {
    test::PacketRecorder wire(kChatEvents);
    WireBytes error = test::responseHeader(-5);
    // Skips the 17-byte command header, so the error header is followed by an otherwise complete
    // message body.
    error.raw(chatBody(1, 0, {}, {}, 0, {}).bytes.mid(17));
    const QByteArray whole =
        chatBody(1, 0, QStringLiteral("a"), QStringLiteral("b"), 0, QStringLiteral("12")).bytes;
    WireBytes cut;
    cut.raw(whole.left(whole.size() - 1)); // the stamp's last digit is missing
    WireBytes noStamp;
    // Drops the two-byte length prefix and both digits of "12", so the body ends right after the
    // kind.
    noStamp.raw(whole.left(whole.size() - 4));
    wire.receive(error.frame(2, 5, 1) + cut.frame(1, 5, 1) + noStamp.frame(1, 5, 1) +
                 chatBody(2, 0, {}, {}, 0, QStringLiteral("3")).frame(1, 5, 1));
    ASSERT_EQ(wire.types(),
              (QStringList{PackErrorMessageEvent::PACK_ERROR_MESSAGE, PackChatEvent::PACK_CHAT_RECEIVE}));
    EXPECT_EQ(wire.event<PackErrorMessageEvent>(0).obj, -5);
    EXPECT_EQ(wire.event<PackChatEvent>(1).obj.userId, 2);
}

} // namespace
