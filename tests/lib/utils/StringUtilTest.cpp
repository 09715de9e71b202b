/*
 * Pins the text helpers of StringUtil: trimming, removing and replacing, edits at an index, file
 * extensions and counting. Calls that return a text are listed in one table of results and
 * expected values, while null results and counts have tests of their own. The helpers are called
 * statically and share no set-up.
 */
#include "lib/utils/StringUtil.h"

#include <gtest/gtest.h>

using vexa::lib::StringUtil;

namespace {

// Holds the finished result and not a call. The helpers run while the table is built, before any
// test body, and the test only compares.
struct TextCase {
    const char* name;
    QString actual;
    QString expected;
};

class StringUtilText : public testing::TestWithParam<TextCase> {};

TEST_P(StringUtilText, Gives) {
    EXPECT_EQ(GetParam().actual, GetParam().expected) << GetParam().name;
}

// Characters to trim are taken literally: "a-z" cuts a, hyphen and z, not the whole alphabet.
// Search and replacement texts are literal too, so "$1" stays "$1". A negative index counts from
// the end, -1 being the last character. Past the end, removeAt changes nothing and replaceAt
// appends; addAt moves -9 up to the start.
INSTANTIATE_TEST_SUITE_P(
    All, StringUtilText,
    testing::Values(
        TextCase{"trim cuts blanks, tabs and line breaks", StringUtil::trim(" \t\r\nab c\n "), "ab c"},
        TextCase{"trimLeft keeps the right side", StringUtil::trimLeft("  ab  "), "ab  "},
        TextCase{"trimRight keeps the left side", StringUtil::trimRight("  ab  "), "  ab"},
        TextCase{"trim characters are literal, no range", StringUtil::trim("a-zmiddlez-a", "a-z"), "middle"},
        TextCase{"trim characters that mean something in a class", StringUtil::trim("]^\\x\\^]", "]^\\"),
                 "x"},
        TextCase{"trim with a dot leaves letters", StringUtil::trim("..a.b..", "."), "a.b"},
        TextCase{"removeExtraSpaces joins runs of blanks only",
                 StringUtil::removeExtraSpaces("  a   b\t\tc  "), "a b\t\tc"},
        TextCase{"removeWhitespace", StringUtil::removeWhitespace(" a\tb\nc\rd "), "abcd"},
        TextCase{"remove every occurrence, literally", StringUtil::remove("a.b.c", "."), "abc"},
        TextCase{"replace literally", StringUtil::replace("a+b+c", "+", "$1"), "a$1b$1c"},
        TextCase{"removeAt inside", StringUtil::removeAt("abc", 1), "ac"},
        TextCase{"removeAt at the end changes nothing", StringUtil::removeAt("abc", 3), "abc"},
        TextCase{"removeAt -1 is the last character", StringUtil::removeAt("abc", -1), "ab"},
        TextCase{"replaceAt inside", StringUtil::replaceAt("abc", 1, "XY"), "aXYc"},
        TextCase{"replaceAt past the end appends", StringUtil::replaceAt("abc", 7, "X"), "abcX"},
        TextCase{"replaceAt -1 replaces the last", StringUtil::replaceAt("abc", -1, "X"), "abX"},
        TextCase{"addAt inserts before the index", StringUtil::addAt("abc", 0, "X"), "Xabc"},
        TextCase{"addAt at the end appends", StringUtil::addAt("abc", 3, "X"), "abcX"},
        TextCase{"addAt -1 inserts before the last", StringUtil::addAt("abc", -1, "X"), "abXc"},
        TextCase{"addAt far before the start inserts at the start", StringUtil::addAt("abc", -9, "X"),
                 "Xabc"},
        TextCase{"getUniqueCharacters keeps first appearances", StringUtil::getUniqueCharacters("abcabd张张"),
                 "abcd张"},
        TextCase{"getExt takes from the last dot", StringUtil::getExt("pic.big.png"), ".png"},
        TextCase{"getExt runs to the end", StringUtil::getExt("a.b/c"), ".b/c"}));

TEST(StringUtilExt, NoDotGivesNoText) {
    // Asked with isNull, because a comparison treats a null QString and an empty one as equal.
    EXPECT_TRUE(StringUtil::getExt("name").isNull());
    EXPECT_FALSE(StringUtil::getExt("name.").isNull());
}

TEST(StringUtilCount, WordsAndMatches) {
    struct Case {
        QString text;
        int words;
    };
    // Only blanks separate words: outer ones are ignored and runs count once, while tabs and line
    // breaks do not split. An empty text still counts as 1.
    for (const Case& c : {Case{"", 1}, Case{"one", 1}, Case{"  two   words ", 2}, Case{"tab\tand\nline", 1},
                          Case{"a b c", 3}})
        EXPECT_EQ(StringUtil::getWordCount(c.text), c.words) << c.text.toStdString();

    // The search goes on after the end of a match, so "aaaa" holds "aa" at 0 and 2 but not at 1.
    EXPECT_EQ(StringUtil::contains("aaaa", "aa"), 2) << "matches do not overlap";
    // The second argument is a regular expression: "\\d+" finds "1" and "22", two matches for
    // three digits.
    EXPECT_EQ(StringUtil::contains("a1b22", "\\d+"), 2);
    EXPECT_EQ(StringUtil::contains("abc", "x"), 0);
    EXPECT_EQ(StringUtil::contains("abc", "[a-"), 0) << "an invalid pattern matches nothing";
}

} // namespace
