/*
 * Checks the AMF0 writer and reader against bytes spelled out in hex, so that a mistake made alike
 * in both directions cannot hide. The encoding cases compare the written bytes first and then read
 * them back, looking at how far the reader got. The decoding cases pass whole messages to
 * decodeAll and expect one of three outcomes: the values in order, a refusal of the entire input,
 * or an invalid date that leaves the value after it readable.
 */
#include "platform/media/Amf0.h"

#include <gtest/gtest.h>

#include <QDateTime>

using vexa::platform::media::Amf0;

namespace {
// The spaces only group the digits by field; they are stripped before the digits are paired into
// bytes.
QByteArray hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

struct EncodeCase {
    const char* name;
    QVariant value;
    QByteArray expected;
};

class Amf0Encoding : public testing::TestWithParam<EncodeCase> {};

TEST_P(Amf0Encoding, WritesTheMarkerAndTheValueAsOnTheWire) {
    const auto& c = GetParam();
    QByteArray out;
    Amf0::write(out, c.value);
    EXPECT_EQ(out.toHex(' '), c.expected.toHex(' ')) << c.name;
    // read starts at pos and moves it past the value, so ending at out.size() shows that no
    // written byte is left over. The value read back is not compared, only its presence.
    int pos = 0;
    const auto back = Amf0::read(out, pos);
    ASSERT_TRUE(back.has_value()) << c.name;
    EXPECT_EQ(pos, out.size()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    All, Amf0Encoding,
    testing::Values(EncodeCase{"number 1.5", 1.5, hex("00 3ff8000000000000")},
                    EncodeCase{"an int is a number", 3, hex("00 4008000000000000")},
                    EncodeCase{"true", true, hex("01 01")},
                    EncodeCase{"string", QStringLiteral("play"), hex("02 0004 706c6179")},
                    EncodeCase{"null", QVariant(), hex("05")},
                    EncodeCase{"object", QVariantMap{{"a", 1.0}},
                               hex("03 0001 61 00 3ff0000000000000 000009")},
                    EncodeCase{"strict array", QVariantList{true, QVariant()}, hex("0a 00000002 0101 05")}));

TEST(Amf0Decoding, ReadsWhatServersSendIncludingEcmaArraysAndLongStrings) {
    // _result, 1, {fmsVer}, {code, level} as a typical connect reply; then metadata in an ECMA array
    // with a missing end marker (some servers), and a long string.
    const QByteArray data = hex("02 0007 5f726573756c74"
                                "00 3ff0000000000000"
                                "03 0006 666d73566572 02 0003 464d53 000009"
                                "08 00000001 0005 7769647468 00 4074000000000000 000009"
                                "0c 00000002 6869"
                                "06");
    const auto values = Amf0::decodeAll(data);
    ASSERT_TRUE(values.has_value());
    ASSERT_EQ(values->size(), 6);
    EXPECT_EQ(values->at(0).toString(), "_result");
    EXPECT_EQ(values->at(1).toDouble(), 1.0);
    EXPECT_EQ(values->at(2).toMap().value("fmsVer").toString(), "FMS");
    EXPECT_EQ(values->at(3).toMap().value("width").toDouble(), 320.0);
    EXPECT_EQ(values->at(4).toString(), "hi");
    EXPECT_FALSE(values->at(5).isValid()) << "undefined reads as null";
}

TEST(Amf0Decoding, RefusesCutAndHostileInputInsteadOfReadingPastIt) {
    struct Case {
        const char* name;
        QByteArray data;
    };
    QByteArray deep;
    // Each round opens an array of one item, which is the next array, and the null after the loop
    // fills the innermost. These bytes are well formed, so only a limit on depth can refuse them.
    for (int i = 0; i < 100; ++i)
        deep += hex("0a 00000001");
    deep += hex("05");
    for (const Case& c :
         {Case{"number cut short", hex("00 3ff0")}, Case{"string longer than the data", hex("02 0010 6162")},
          Case{"object without an end", hex("03 0001 61 01 01")},
          Case{"strict array claiming 4 billion items", hex("0a ffffffff 05")},
          Case{"long string claiming 4 GB", hex("0c ffffffff 61")}, Case{"nesting without bound", deep},
          Case{"unknown marker", hex("11 00")}}) {
        // One bad length refuses the whole input, with no partial list: 0010 promises 16 bytes of
        // string where only 2 follow.
        EXPECT_FALSE(Amf0::decodeAll(c.data).has_value()) << c.name;
    }
}

TEST(Amf0Decoding, ADateOutsideItsRangeReadsAsAnInvalidDateAndTheRestStillReads) {
    // Date: 0x0b, milliseconds as a double, then a 16-bit zone; a number follows each.
    const struct {
        const char* name;
        const char* millis;
        bool valid;
    } cases[] = {{"2015-09-08 10:30 UTC", "4274fac815040000", true},
                 {"NaN", "7ff8000000000000", false},
                 {"minus infinity", "fff0000000000000", false},
                 {"1e300", "7e37e43c8800759c", false}};
    for (const auto& c : cases) {
        const auto values =
            Amf0::decodeAll(hex((QByteArray("0b ") + c.millis + " 0000 00 4000000000000000").constData()));
        ASSERT_TRUE(values.has_value()) << c.name;
        // A date takes 11 bytes, valid or not: 1 of marker, 8 of milliseconds, 2 of zone. Two
        // values, the second being 2.0, show that a bad date is still consumed whole.
        ASSERT_EQ(values->size(), 2) << c.name;
        const QDateTime date = values->at(0).toDateTime();
        EXPECT_EQ(date.isValid(), c.valid) << c.name;
        if (c.valid) EXPECT_EQ(date.toMSecsSinceEpoch(), 1441708200000) << c.name;
        EXPECT_EQ(values->at(1).toDouble(), 2.0) << c.name;
    }
}

} // namespace
