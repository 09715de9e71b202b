/*
 * Checks the byte layout of the wire protocol in both directions, from single values up to whole
 * frames. Tables pair a value with its literal hex, so writer and reader are both held to fixed
 * bytes rather than to one another. The middle tests push them past their limits and look at the
 * failed state, size or position left behind. The frame table then runs ParseUtils::encode on the
 * shared fields() sample, and the last table feeds hand-made payloads to
 * BytePackBaseUtils::parseBase and compares the result with values built by command() and
 * response(). Numbers are big-endian throughout.
 */
#include "lib/service/parse/BytePackBaseUtils.h"
#include "lib/service/parse/ByteParser.h"
#include "lib/service/parse/ByteReader.h"
#include "lib/service/parse/ByteWriter.h"
#include "lib/service/parse/ParseUtils.h"
#include "support/Hex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace vexa;
using namespace vexa::lib;
using test::fromHex;

namespace {

// Six of its eight bytes are significant, so a 64-bit value that is cut to 32 bits or has its
// halves swapped shows up in the hex.
constexpr qint64 T = 1'700'000'000'000; // 00 00 01 8B CF E5 68 00

// --- primitive encodings: written bytes and what a reader gives back -------------------------------

struct PrimitiveCase {
    const char* name;
    std::function<void(ByteWriter&)> write;
    QByteArray bytes;
    // Reads from bytes, not from what write produced, so a fault in one direction cannot hide one
    // in the other. It has to consume them all, because the test checks atEnd() afterwards.
    std::function<void(ByteReader&)> checkRead;
};

class ByteCodecPrimitive : public testing::TestWithParam<PrimitiveCase> {};

TEST_P(ByteCodecPrimitive, WritesTheseBytesAndReadsThemBack) {
    const auto& c = GetParam();
    ByteWriter w;
    c.write(w);
    EXPECT_FALSE(w.failed()) << c.name;
    EXPECT_EQ(test::toHex(w.data()), test::toHex(c.bytes)) << c.name;
    ByteReader r(c.bytes);
    c.checkRead(r);
    // A correct value is not enough: atEnd() also catches a reader that takes too few bytes, such
    // as one that reads the zero long as four bytes instead of eight.
    EXPECT_TRUE(r.ok()) << c.name;
    EXPECT_TRUE(r.atEnd()) << c.name;
}

// The narrow integer rows keep just the low bits: 200 is 0xc8, read back signed as 200 - 256 =
// -56, and 40000 is 0x9c40, read as 40000 - 65536 = -25536. Longs travel as 64 bits but are read
// into a double, so 0xF000000000000001 comes back rounded to 0xF000000000000000; that row writes
// with writeUInt64 because a double could not carry the final 1. The UTF row has three characters
// of 1, 2 and 3 bytes, hence the count 6.
INSTANTIATE_TEST_SUITE_P(
    Table, ByteCodecPrimitive,
    testing::Values(
        PrimitiveCase{"int8 200 wraps to -56", [](ByteWriter& w) { w.writeInt8(200); }, fromHex("c8"),
                      [](ByteReader& r) { EXPECT_EQ(r.readInt8(), -56); }},
        PrimitiveCase{"int8 -56 is the same byte", [](ByteWriter& w) { w.writeInt8(-56); }, fromHex("c8"),
                      [](ByteReader& r) { EXPECT_EQ(r.readInt8(), -56); }},
        PrimitiveCase{"int8 0x81 reads -127", [](ByteWriter& w) { w.writeInt8(0x81); }, fromHex("81"),
                      [](ByteReader& r) { EXPECT_EQ(r.readInt8(), -127); }},
        PrimitiveCase{"int16 40000 wraps to -25536", [](ByteWriter& w) { w.writeInt16(40000); },
                      fromHex("9c40"), [](ByteReader& r) { EXPECT_EQ(r.readInt16(), -25536); }},
        PrimitiveCase{"int32 -1", [](ByteWriter& w) { w.writeInt32(-1); }, fromHex("ffffffff"),
                      [](ByteReader& r) { EXPECT_EQ(r.readInt32(), -1); }},
        PrimitiveCase{"uint32 colour", [](ByteWriter& w) { w.writeUInt32(0xFF00FF00u); }, fromHex("ff00ff00"),
                      [](ByteReader& r) { EXPECT_EQ(r.readUInt32(), 0xFF00FF00u); }},
        PrimitiveCase{"float32 1.5", [](ByteWriter& w) { w.writeFloat(1.5); }, fromHex("3fc00000"),
                      [](ByteReader& r) { EXPECT_EQ(r.readFloat(), 1.5); }},
        PrimitiveCase{"float32 0.1 widens the single", [](ByteWriter& w) { w.writeFloat(0.1); },
                      fromHex("3dcccccd"), [](ByteReader& r) { EXPECT_EQ(r.readFloat(), double(0.1f)); }},
        PrimitiveCase{"bool reads any nonzero byte as true",
                      [](ByteWriter& w) {
                          w.writeBool(true);
                          w.writeBool(false);
                          // writeBool(true) yields 01, so the unusual truth value 7 has to go in
                          // as an int8.
                          w.writeInt8(7);
                      },
                      fromHex("01 00 07"),
                      [](ByteReader& r) {
                          EXPECT_TRUE(r.readBool());
                          EXPECT_FALSE(r.readBool());
                          EXPECT_TRUE(r.readBool());
                      }},
        PrimitiveCase{"empty UTF is two zero bytes", [](ByteWriter& w) { w.writeUTF(QString()); },
                      fromHex("0000"), [](ByteReader& r) { EXPECT_EQ(r.readUTF(), QString()); }},
        PrimitiveCase{"UTF counts UTF-8 bytes",
                      [](ByteWriter& w) { w.writeUTF(QStringLiteral("a\u00e9\u4e2d")); },
                      fromHex("0006 61 c3a9 e4b8ad"),
                      [](ByteReader& r) { EXPECT_EQ(r.readUTF(), QStringLiteral("a\u00e9\u4e2d")); }},
        PrimitiveCase{"long 0 is eight zero bytes", [](ByteWriter& w) { w.writeLong(0); },
                      fromHex("0000000000000000"), [](ByteReader& r) { EXPECT_EQ(r.readLong(), 0.0); }},
        PrimitiveCase{"long of a time", [](ByteWriter& w) { w.writeLong(double(T)); },
                      fromHex("0000018bcfe56800"), [](ByteReader& r) { EXPECT_EQ(r.readLong(), double(T)); }},
        PrimitiveCase{"long at 2^63 reads positive",
                      [](ByteWriter& w) { w.writeLong(9223372036854775808.0); }, fromHex("8000000000000000"),
                      [](ByteReader& r) { EXPECT_EQ(r.readLong(), 9223372036854775808.0); }},
        PrimitiveCase{"long above 2^63 reads positive",
                      [](ByteWriter& w) { w.writeUInt64(0xF000000000000001ull); },
                      fromHex("f000000000000001"),
                      [](ByteReader& r) { EXPECT_EQ(r.readLong(), double(0xF000000000000001ull)); }},
        PrimitiveCase{"decimal text of a whole number has no exponent",
                      [](ByteWriter& w) { w.writeDecimalText(1441708200000.0); },
                      fromHex("000d 31343431373038323030303030"),
                      [](ByteReader& r) { EXPECT_EQ(r.readDecimalText(), 1441708200000.0); }},
        PrimitiveCase{"decimal text 0", [](ByteWriter& w) { w.writeDecimalText(0); }, fromHex("0001 30"),
                      [](ByteReader& r) { EXPECT_EQ(r.readDecimalText(), 0.0); }},
        PrimitiveCase{"decimal text 2.5", [](ByteWriter& w) { w.writeDecimalText(2.5); },
                      fromHex("0003 322e35"), [](ByteReader& r) { EXPECT_EQ(r.readDecimalText(), 2.5); }}));

// writeLong takes a double. -5 and NaN have no unsigned 64-bit form and become eight zero bytes,
// while 7.9 loses its fraction and becomes 7. The first two need a rule of their own, since C++
// leaves the plain conversion of such a double to an unsigned integer undefined.
TEST(ByteCodecWriter, NegativeOrFractionalLongsWriteTheWholePartOrZero) {
    ByteWriter w;
    w.writeLong(-5);
    w.writeLong(std::nan(""));
    w.writeLong(7.9);
    EXPECT_EQ(w.data(), fromHex("0000000000000000 0000000000000000 0000000000000007"));
}

TEST(ByteCodecWriter, RefusesATextTooLongForItsCountAndWritesNothing) {
    ByteWriter w;
    w.writeInt8(1);
    // The count is two bytes wide, so 65535 is the largest length it can state. The size is then 1
    // for the int8, 2 for the count and 65535 for the text, 65538 in all.
    w.writeUTF(QString(65535, QLatin1Char('x')));
    EXPECT_FALSE(w.failed()) << "65,535 bytes still fit";
    EXPECT_EQ(w.size(), 1 + 2 + 65535);

    ByteWriter tooLong;
    // 65534 single-byte characters plus one of two bytes make 65535 characters but 65536 bytes, so
    // a limit checked on characters would let this through. Size 0 also shows that no count is
    // left behind without its text.
    tooLong.writeUTF(QString(65534, QLatin1Char('x')) + QStringLiteral("\u00e9")); // 65,536 bytes
    EXPECT_TRUE(tooLong.failed());
    EXPECT_EQ(tooLong.size(), 0) << "never a cut, invalid text";
}

// --- the bounded reader ---------------------------------------------------------------------------

TEST(ByteCodecReader, AReadPastTheEndFailsAndEveryLaterReadGivesZeroWithoutMoving) {
    // After the int16 the position is 2 and two bytes remain, so the four-byte read fails without
    // consuming them. The int8 that follows would fit, yet it gives 0, because the failed state
    // outlasts the read that set it. A decoder can therefore read a whole record and test failed()
    // once at the end.
    ByteReader r(fromHex("0001 0203"));
    EXPECT_EQ(r.readInt16(), 1);
    EXPECT_EQ(r.readInt32(), 0) << "only two bytes left";
    EXPECT_TRUE(r.failed());
    EXPECT_EQ(r.position(), 2);
    EXPECT_EQ(r.readInt8(), 0) << "sticky";
    EXPECT_EQ(r.remaining(), 2);
}

// The count says 5 but only 3 bytes follow. The position ends at 0 and not behind the count, so a
// failed text takes nothing from the payload.
TEST(ByteCodecReader, AUtfWhoseCountRunsPastTheEndFails) {
    ByteReader r(fromHex("0005 616263"));
    EXPECT_EQ(r.readUTF(), QString());
    EXPECT_TRUE(r.failed());
    EXPECT_EQ(r.position(), 0);
}

// readCount is given the smallest size one item can have. With 8 bytes left and items of 4, a
// count of 2 passes, while 3 would need 12 and fails. Refusing here keeps a count such as
// 0x7fffffff from ever sizing a list. A negative count is not a failure: it reads as no items and
// leaves the reader usable.
TEST(ByteCodecReader, CountsAreCheckedAgainstTheBytesLeftBeforeAnythingIsSized) {
    struct Case {
        const char* name;
        QByteArray bytes;
        int minItem;
        int count;
        bool failed;
    };
    const Case cases[] = {
        {"fits exactly", fromHex("00000002 00000001 00000002"), 4, 2, false},
        {"one item short", fromHex("00000003 00000001 00000002"), 4, 0, true},
        {"huge count", fromHex("7fffffff 00"), 1, 0, true},
        {"negative count gives none", fromHex("ffffffff"), 4, 0, false},
        {"zero", fromHex("00000000"), 4, 0, false},
    };
    for (const auto& c : cases) {
        ByteReader r(c.bytes);
        EXPECT_EQ(r.readCount(c.minItem), c.count) << c.name;
        EXPECT_EQ(r.failed(), c.failed) << c.name;
    }
}

// --- outgoing frames: header, command base header, forward list ------------------------------------

struct FrameCase {
    const char* name;
    FrameFields fields;
    QByteArray expected;
};

// Common sample for the frame tests: user 1000 appears as 000003e8 and room 1 as 00000001 in the
// expected hex. The list is optional so that a missing list and an empty one are separate inputs,
// although both must encode alike for forward type 4.
FrameFields fields(int forward, std::optional<QList<int>> list, QByteArray body = {}, int magic = 8) {
    FrameFields f;
    f.userId = 1000;
    f.roomId = 1;
    f.forwardType = forward;
    f.forwardUserList = std::move(list);
    f.data = std::move(body);
    f.magic = magic;
    f.protocolType = 1;
    f.appModule = 6;
    f.commandType = 1;
    return f;
}

class ByteCodecFrame : public testing::TestWithParam<FrameCase> {};

TEST_P(ByteCodecFrame, EncodesAsOnTheWire) {
    // Copied, not bound by reference, because encode empties fields.data and the test parameter
    // itself is const.
    auto c = GetParam();
    EXPECT_EQ(test::toHex(ParseUtils::encode(c.fields, T)), test::toHex(c.expected)) << c.name;
    EXPECT_TRUE(c.fields.data.isEmpty()) << "the body buffer is emptied";
}

// An expected frame reads as length (4 bytes), magic (1), protocol type (1), module (2) and
// command (2), then user (4), room (4), send time (8) and forward type (1). The length leaves out
// the first 10 bytes, so a frame without list or body states 17, or 0x11. Forward type 4 adds a
// 4-byte count and 4 bytes per id: two ids and a one-byte body give 17 + 4 + 8 + 1 = 30, or 0x1e.
INSTANTIATE_TEST_SUITE_P(
    Table, ByteCodecFrame,
    testing::Values(
        FrameCase{"heartbeat request, 31 bytes",
                  [] {
                      // The 4-byte body brings the length to 17 + 4 = 21, or 0x15, and the whole
                      // frame to 10 + 21 = 31 bytes.
                      FrameFields f = fields(0, std::nullopt, fromHex("00000001"));
                      f.protocolType = 4;
                      f.appModule = 20;
                      f.commandType = 0;
                      return f;
                  }(),
                  fromHex("00000015 08 04 0014 0000 000003e8 00000001 0000018bcfe56800 00 00000001")},
        FrameCase{"forward 4 without a list writes count 0", fields(4, std::nullopt),
                  fromHex("00000015 08 01 0006 0001 000003e8 00000001 0000018bcfe56800 04 00000000")},
        FrameCase{"forward 4 with an empty list writes count 0", fields(4, QList<int>{}),
                  fromHex("00000015 08 01 0006 0001 000003e8 00000001 0000018bcfe56800 04 00000000")},
        FrameCase{"forward 4 writes the ids in order", fields(4, QList<int>{7, -2}, fromHex("aa")),
                  fromHex("0000001e 08 01 0006 0001 000003e8 00000001 0000018bcfe56800 04 00000002 00000007 "
                          "fffffffe aa")},
        FrameCase{"forward 2 ignores the list", fields(2, QList<int>{7}),
                  fromHex("00000011 08 01 0006 0001 000003e8 00000001 0000018bcfe56800 02")},
        FrameCase{"magic left out is 0", fields(0, std::nullopt, {}, 0),
                  fromHex("00000011 00 01 0006 0001 000003e8 00000001 0000018bcfe56800 00")}));

TEST(ByteCodecFrame, TakesTheSendTimeFromTheTimeSourceWhenNoneIsGiven) {
    ParseUtils::setTimeSource([] { return T; });
    FrameFields f = fields(0, std::nullopt);
    const QByteArray frame = ParseUtils::encode(f);
    // The source stays set after encode returns and would reach later tests, so it is replaced by
    // an empty one as soon as the frame exists.
    ParseUtils::setTimeSource({});
    // The send time starts after 10 header bytes, 4 of user and 4 of room, at offset 18.
    EXPECT_EQ(frame.mid(18, 8), fromHex("0000018bcfe56800"));
}

// --- incoming base headers -----------------------------------------------------------------------

struct BaseCase {
    const char* name;
    int protocolType;
    QByteArray payload;
    // Reader position expected after the header. The failing rows leave it at 0, where it is not
    // compared.
    qsizetype headerBytes;
    ByteBaseCommandData expected;
    bool failed;
};

class ByteCodecBaseHeader : public testing::TestWithParam<BaseCase> {};

TEST_P(ByteCodecBaseHeader, ReadsTheHeaderAndStopsAtTheBody) {
    const auto& c = GetParam();
    ByteUnPackData frame;
    frame.protocolType = c.protocolType;
    frame.packData = ByteReader(c.payload);
    // parseBase works in place and returns its own argument, so the reader inside frame is left
    // standing at the first body byte, ready for whoever decodes the body.
    ByteUnPackData& same = BytePackBaseUtils::parseBase(frame);
    EXPECT_EQ(&same, &frame);
    // The base data is present even in the rows where the reader failed, so has_value() says
    // nothing about success; packData.failed() does. This is an ASSERT because the next line
    // dereferences the optional.
    ASSERT_TRUE(frame.baseCommandData.has_value()) << c.name;
    const auto& b = *frame.baseCommandData;
    EXPECT_EQ(frame.packData.failed(), c.failed) << c.name;
    // The values left by a short read are not pinned down, so nothing more is compared.
    if (c.failed) return;
    EXPECT_EQ(frame.packData.position(), c.headerBytes) << c.name;
    EXPECT_EQ(b.userId, c.expected.userId) << c.name;
    EXPECT_EQ(b.roomId, c.expected.roomId) << c.name;
    EXPECT_EQ(b.sendTime, c.expected.sendTime) << c.name;
    EXPECT_EQ(b.forwardType, c.expected.forwardType) << c.name;
    EXPECT_EQ(b.forwardUserList, c.expected.forwardUserList) << c.name;
    EXPECT_EQ(b.code, c.expected.code) << c.name;
    EXPECT_EQ(b.text, c.expected.text) << c.name;
}

// Leaves code and text at their defaults. The test compares those too, so a command header that
// filled them would be caught.
ByteBaseCommandData command(int user, int room, double time, int forward, QList<int> list = {}) {
    ByteBaseCommandData b;
    b.userId = user;
    b.roomId = room;
    b.sendTime = time;
    b.forwardType = forward;
    b.forwardUserList = std::move(list);
    return b;
}

// Room, forward type and list stay at their defaults because a response header does not carry
// them. The parameters follow the wire order: time, code, text, user.
ByteBaseCommandData response(double time, int code, QString text, int user) {
    ByteBaseCommandData b;
    b.sendTime = time;
    b.code = code;
    b.text = std::move(text);
    b.userId = user;
    return b;
}

// Protocol type 1 selects the command header: user 4, room 4, time 8 and forward type 1 make 17
// bytes, and forward type 4 adds a count of 4 and 4 per id, so two ids end at 29. Types 2 and 7
// read time 8, code 4, text 2 + n and user 4: 18 bytes with an empty text, 20 with a two-byte one.
// The code is signed, so fffe795b is -100005. Count 0x00010000 asks for 65536 ids with 4 bytes
// left and fails.
INSTANTIATE_TEST_SUITE_P(
    Table, ByteCodecBaseHeader,
    testing::Values(
        BaseCase{"command header, forward 0: 17 bytes", 1,
                 fromHex("0000002a 00000003 0000018bcfe56800 00 ffff"), 17, command(42, 3, double(T), 0),
                 false},
        BaseCase{"command header, forward 4 count 0: 21 bytes", 1,
                 fromHex("0000002a 00000003 0000018bcfe56800 04 00000000 ff"), 21,
                 command(42, 3, double(T), 4), false},
        BaseCase{"command header, forward 4 with two ids", 1,
                 fromHex("0000002a 00000003 0000018bcfe56800 04 00000002 00000005 00000006"), 29,
                 command(42, 3, double(T), 4, {5, 6}), false},
        BaseCase{"command header, negative count reads none", 1,
                 fromHex("0000002a 00000003 0000018bcfe56800 04 ffffffff"), 21, command(42, 3, double(T), 4),
                 false},
        BaseCase{"command header, count beyond the payload fails",
                 1,
                 fromHex("0000002a 00000003 0000018bcfe56800 04 00010000 00000005"),
                 0,
                 {},
                 true},
        BaseCase{"command header, forward 2 with bytes behind reads no list", 1,
                 fromHex("0000002a 00000003 0000018bcfe56800 02 00000001"), 17, command(42, 3, double(T), 2),
                 false},
        BaseCase{"response header, empty text: 18 bytes", 2,
                 fromHex("0000018bcfe56800 fffe795b 0000 000003e8"), 18,
                 response(double(T), -100005, {}, 1000), false},
        BaseCase{"response header with a text", 2, fromHex("0000018bcfe56800 00000000 0002 6f6b 00000007 aa"),
                 20, response(double(T), 0, QStringLiteral("ok"), 7), false},
        BaseCase{"any other protocol type reads a response header", 7,
                 fromHex("0000018bcfe56800 00000001 0000 00000009"), 18, response(double(T), 1, {}, 9),
                 false},
        BaseCase{"short response header fails", 2, fromHex("0000018bcfe56800 0000"), 0, {}, true}));

} // namespace
