/*
 * Checks two things in turn: the raw lookup tables, then the static functions that turn Chinese
 * text into letters. The table tests read the arrays directly, so a failure there points at the
 * data, while the later suites go through getChineseFirstPY, toPinyin and toJianPing only. The two
 * routes differ in reach: first letters cover the whole block from U+4E00 to U+9FA5, syllables
 * only characters that have a row to fall under. No test changes shared state, so they can run in
 * any order.
 */
#include "lib/utils/ChineseToPingYin.h"
#include "lib/utils/ChineseToPingYinTables.h"

#include <gtest/gtest.h>

#include <QByteArrayList>
#include <QSet>

using vexa::lib::ChineseToPingYin;
using vexa::lib::ChineseToPingYinTables;

namespace {

// A code point above U+FFFF becomes a surrogate pair here, so the string for 0x20000 has size 2
// although it shows one character.
QString ch(char32_t code) {
    return QString::fromUcs4(&code, 1);
}

TEST(ChineseToPingYinTables, ShapeOfTheGeneratedTables) {
    const QByteArray letters(ChineseToPingYinTables::FIRST_LETTERS);
    // One letter per code point from U+4E00 to U+9FA5: 0x9FA5 - 0x4E00 + 1 = 20902. A single lost
    // or added letter would shift the answer of the characters after it.
    ASSERT_EQ(letters.size(), 20902);
    const QSet<char> used(letters.cbegin(), letters.cend());
    EXPECT_EQ(used.size(), 24);
    EXPECT_FALSE(used.contains('I'));
    EXPECT_FALSE(used.contains('V'));
    EXPECT_EQ(letters.count('U'), 39);

    // The two lists run in parallel: the position of a code in one is the position of its partner
    // in the other, so both need the same length and neither may be re-sorted alone.
    const QByteArrayList unicode = QByteArray(ChineseToPingYinTables::UNICODE_CODES).split(',');
    const QByteArrayList gb = QByteArray(ChineseToPingYinTables::GB_CODES).split(',');
    ASSERT_EQ(unicode.size(), 7445);
    ASSERT_EQ(gb.size(), 7445);
    EXPECT_EQ(unicode.first(), "00A4");
    EXPECT_EQ(unicode.last(), "FFE5");
    // This compares texts, which agrees with number order as long as the codes are upper-case hex
    // of equal width.
    EXPECT_TRUE(std::is_sorted(unicode.cbegin(), unicode.cend()));
    // Code page 936 maps these two GB2312 codes to other characters than plain GB2312 does.
    EXPECT_EQ(gb.at(unicode.indexOf("00B7")), "A1A4");
    EXPECT_EQ(gb.at(unicode.indexOf("2014")), "A1AA");
    EXPECT_EQ(unicode.indexOf("30FB"), -1);
    EXPECT_EQ(gb.at(unicode.indexOf("554A")), "B0A1") << "啊 opens level 1";

    const auto* rows = ChineseToPingYinTables::SYLLABLES;
    const int n = ChineseToPingYinTables::SYLLABLE_COUNT;
    // The codes are GB2312 byte pairs read as one number: 45217 is 0xB0A1, the code of 啊 checked
    // above, and 55282 is 0xD7F2.
    EXPECT_TRUE(std::is_sorted(rows, rows + n, [](const auto& a, const auto& b) { return a.code < b.code; }));
    EXPECT_EQ(rows[0].code, 45217);
    EXPECT_EQ(rows[n - 1].code, 55282);
    EXPECT_STREQ(rows[n - 1].pinyin, "zuo");
    QSet<QChar> initials;
    for (int i = 0; i < n; ++i)
        initials.insert(QLatin1Char(rows[i].pinyin[0]));
    EXPECT_EQ(initials.size(), 23) << "every letter but i, u and v";
}

TEST(ChineseToPingYinTables, TheSyllableRowsTheClientSortsBy) {
    struct Row {
        int code;
        const char* pinyin;
    };
    // A code without a row gives a null string from value(), which equals none of the expected
    // syllables, so a lost row fails just like a wrong one.
    QHash<int, QString> table;
    for (int i = 0; i < ChineseToPingYinTables::SYLLABLE_COUNT; ++i)
        table.insert(ChineseToPingYinTables::SYLLABLES[i].code, ChineseToPingYinTables::SYLLABLES[i].pinyin);
    // Neighbouring rows can be one code apart: nv starts at 50606 and nuan at 50607, so nv covers
    // a single character. Moving a start by one would change how that character reads.
    for (const Row& r :
         {Row{45217, "a"}, Row{45219, "ai"}, Row{45232, "an"}, Row{45241, "ang"}, Row{45244, "ao"},
          Row{45253, "ba"}, Row{49855, "lv"}, Row{49869, "luan"}, Row{49875, "lue"}, Row{50606, "nv"},
          Row{50607, "nuan"}, Row{50608, "nue"}, Row{55282, "zuo"}})
        EXPECT_EQ(table.value(r.code), r.pinyin) << r.code;
}

struct LetterCase {
    char32_t code;
    const char* letter;
};

// Empty on purpose: it only ties the parameter type to a suite name, which the three
// instantiations below share.
class ChineseToPingYinFirstLetter : public testing::TestWithParam<LetterCase> {};

TEST_P(ChineseToPingYinFirstLetter, OfOneCharacter) {
    const auto& c = GetParam();
    // The cast makes the code print as a number in the failure text, since C++20 allows no
    // char32_t on a narrow stream.
    EXPECT_EQ(ChineseToPingYin::getChineseFirstPY(ch(c.code)), c.letter)
        << std::hex << "U+" << uint32_t(c.code);
}

// Ten entries from the start of the block and its very last one, at offset 20901, so a shifted
// table shows up at either end.
INSTANTIATE_TEST_SUITE_P(FirstRows, ChineseToPingYinFirstLetter,
                         testing::Values(LetterCase{0x4E00, "Y"}, LetterCase{0x4E01, "D"},
                                         LetterCase{0x4E02, "Y"}, LetterCase{0x4E03, "Q"},
                                         LetterCase{0x4E04, "S"}, LetterCase{0x4E05, "X"},
                                         LetterCase{0x4E06, "M"}, LetterCase{0x4E07, "W"},
                                         LetterCase{0x4E08, "Z"}, LetterCase{0x4E09, "S"},
                                         LetterCase{0x9FA5, "Y"}));

// The table holds one letter per character whatever the word around it: 0x957F gives Z, although
// it can also be read with C.
INSTANTIATE_TEST_SUITE_P(SeveralReadings, ChineseToPingYinFirstLetter,
                         testing::Values(LetterCase{0x957F, "Z"}, LetterCase{0x884C, "H"},
                                         LetterCase{0x91CD, "Z"}, LetterCase{0x66FE, "C"},
                                         LetterCase{0x8983, "T"}, LetterCase{0x4FBF, "B"}));

// These 39 characters are as many as the U entries counted in the letter table.
INSTANTIATE_TEST_SUITE_P(RareCharactersUnderU, ChineseToPingYinFirstLetter,
                         testing::ValuesIn(std::vector<LetterCase>{
                             {0x5C57, "U"}, {0x5F9A, "U"}, {0x658F, "U"}, {0x66E2, "U"}, {0x6711, "U"},
                             {0x685B, "U"}, {0x6B5A, "U"}, {0x6BDC, "U"}, {0x6BDD, "U"}, {0x6BEE, "U"},
                             {0x6D1C, "U"}, {0x70EA, "U"}, {0x7111, "U"}, {0x713D, "U"}, {0x71DE, "U"},
                             {0x7677, "U"}, {0x76BC, "U"}, {0x794D, "U"}, {0x7A25, "U"}, {0x8002, "U"},
                             {0x8041, "U"}, {0x8063, "U"}, {0x8248, "U"}, {0x8312, "U"}, {0x848A, "U"},
                             {0x84DE, "U"}, {0x85D4, "U"}, {0x8672, "U"}, {0x874A, "U"}, {0x88B0, "U"},
                             {0x8D18, "U"}, {0x8EBC, "U"}, {0x8FAA, "U"}, {0x9342, "U"}, {0x93BC, "U"},
                             {0x9422, "U"}, {0x95E7, "U"}, {0x973B, "U"}, {0x9D91, "U"}}));

TEST(ChineseToPingYinFirstLetters, NamesAndCharactersOutsideTheBlock) {
    struct Case {
        QString text;
        QString expected;
    };
    // 0x9FA6 and 0x4DFF lie one step beyond either end of the block. 0x20000 also shows that a
    // surrogate pair comes back whole.
    const QString outside[] = {ch(0x9FA6), ch(0x4DFF), ch(0x3400), ch(0xAC00),
                               ch(0x3042), ch(0xFF21), ch(0x20000)};
    for (const QString& c : outside)
        EXPECT_EQ(ChineseToPingYin::getChineseFirstPY(c), c) << c.toStdString();
    // Blanks at the ends are dropped and inner ones stay, so "  李四 " gives "LS" but "张 三" gives "Z
    // S". Latin letters keep their case.
    for (const Case& c : {Case{QStringLiteral("张三"), "ZS"}, Case{"Tom", "Tom"},
                          Case{QStringLiteral("王a1"), "Wa1"}, Case{QStringLiteral("  李四 "), "LS"},
                          Case{"   ", ""}, Case{"", ""}, Case{QStringLiteral("张 三"), "Z S"}})
        EXPECT_EQ(ChineseToPingYin::getChineseFirstPY(c.text), c.expected) << c.text.toStdString();
    EXPECT_TRUE(ChineseToPingYin::getChineseFirstPY(QString()).isEmpty());
}

TEST(ChineseToPingYinSyllables, ToPinyinAndToJianPing) {
    struct Case {
        QString text;
        QString pinyin;
    };
    // In these rows a blank goes before a character that isEnKong1 rejects, if text precedes it:
    // "a·b" gives "a ·b", with none before the b. 座 is 55289, past the last row at 55282, and
    // still reads zuo. 亍 is 55457, where the second level of GB2312 begins, which is not in order
    // of sound, so it stays itself. 丂 has a first letter but no GB2312 code and stays too.
    for (const Case& c : {
             Case{QStringLiteral("张三 ab"), "zhang san ab"},
             Case{QStringLiteral("驴"), "lv"},
             Case{QStringLiteral("啊"), "a"},
             Case{QStringLiteral("座"), "zuo"},
             Case{QStringLiteral("女"), "nv"},
             Case{QStringLiteral("亍"), QStringLiteral("亍")},
             Case{QStringLiteral("一亍一"), QStringLiteral("yi 亍 yi")},
             Case{QStringLiteral("中，"), QStringLiteral("zhong ，")},
             Case{QStringLiteral("丂"), QStringLiteral("丂")},
             Case{QStringLiteral("α"), QStringLiteral("α")},
             Case{QStringLiteral("a·b"), QStringLiteral("a ·b")},
             Case{QStringLiteral("\"x\""), QStringLiteral("\"x \"")},
             Case{"", ""},
         })
        EXPECT_EQ(ChineseToPingYin::toPinyin(c.text), c.pinyin) << c.text.toStdString();
    // One letter per blank-separated word of the pinyin: "zhang san ab" gives z, s and a, and the
    // b is lost.
    EXPECT_EQ(ChineseToPingYin::toJianPing(QStringLiteral("张三 ab")), "zsa");
    EXPECT_EQ(ChineseToPingYin::toJianPing(""), "");
}

TEST(ChineseToPingYinSyllables, IsEnKong1LooksAtTheLastCharacter) {
    // The accepted set is not all of ASCII: the apostrophe is in it, the double quote, backslash,
    // backtick and tilde are not. Empty text counts as no.
    for (const char* yes : {"a", "/", "Z", "9", " ", "'", "x?"})
        EXPECT_TRUE(ChineseToPingYin::isEnKong1(yes)) << yes;
    for (const char* no : {"\"", "\\", "`", "~", "", "a\""})
        EXPECT_FALSE(ChineseToPingYin::isEnKong1(no)) << no;
    EXPECT_FALSE(ChineseToPingYin::isEnKong1(QStringLiteral("张")));
}

} // namespace
