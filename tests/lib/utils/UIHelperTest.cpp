/*
 * Checks how chat text is cut into link and plain runs by the URL pattern, and how trailing line
 * breaks are removed. A table gives each text with its expected runs in order; further tests try
 * the pattern and the break cutting directly.
 */
#include "lib/utils/UIHelper.h"

#include <gtest/gtest.h>

using vexa::lib::UIHelper;

namespace {

struct SplitCase {
    const char* name;
    QString text;
    QStringList pieces;
};

class UIHelperLinks : public testing::TestWithParam<SplitCase> {};

TEST_P(UIHelperLinks, SplitsChatTextIntoLinkAndTextRuns) {
    // The list starts with an entry so the test sees that pieces are appended and earlier content
    // stays.
    QStringList out{"kept"};
    UIHelper::getSplitsByRegExp(GetParam().text, UIHelper::URL_PATTERN, out);
    EXPECT_EQ(out, QStringList{"kept"} + GetParam().pieces) << GetParam().name;
}

// The pieces carry no mark for links: a text that is all link and one without a link both come
// back as one piece. Joined in order, the pieces of each case give its text again, and empty text
// adds no piece.
INSTANTIATE_TEST_SUITE_P(
    All, UIHelperLinks,
    testing::Values(
        SplitCase{"word, www link with a path, word",
                  "see www.example.com/a/b.html?x=1 now",
                  {"see ", "www.example.com/a/b.html?x=1", " now"}},
        SplitCase{"only a link", "http://a.b.cn:8080/p", {"http://a.b.cn:8080/p"}},
        SplitCase{"no link", "plain words", {"plain words"}}, SplitCase{"empty text", "", {}},
        SplitCase{"a scheme host needs a dot", "http://localhost/x", {"http://localhost/x"}},
        SplitCase{"www needs one more label", "go www.example now", {"go www.example now"}},
        SplitCase{"capitals are a link", "HTTPS://WWW.EXAMPLE.COM", {"HTTPS://WWW.EXAMPLE.COM"}},
        SplitCase{"www in capitals", "WWW.Example.Org", {"WWW.Example.Org"}},
        SplitCase{"@ belongs to a www path", "www.a.com/u@b x", {"www.a.com/u@b", " x"}},
        SplitCase{"a scheme path ends before @", "ftp://a.com/u@b", {"ftp://a.com/u", "@b"}},
        SplitCase{"hyphens and colons in the host",
                  "mms://my-host.example-cn.com:554/live-1",
                  {"mms://my-host.example-cn.com:554/live-1"}},
        SplitCase{"two links", "a http://x.cn b www.y.z.cn", {"a ", "http://x.cn", " b ", "www.y.z.cn"}},
        SplitCase{"Chinese text around a link",
                  QStringLiteral("看www.a.cn吧"),
                  {QStringLiteral("看"), "www.a.cn", QStringLiteral("吧")}}));

TEST(UIHelperPattern, CompilesAndRejectsWhatIsNotALink) {
    // Stops here on failure, because an invalid pattern matches nothing and the checks below would
    // pass for the wrong reason.
    ASSERT_TRUE(UIHelper::URL_PATTERN.isValid()) << UIHelper::URL_PATTERN.errorString().toStdString();
    EXPECT_FALSE(UIHelper::URL_PATTERN.match("abc.def").hasMatch()) << "a dotted word without www or scheme";
    EXPECT_FALSE(UIHelper::URL_PATTERN.match(QStringLiteral("www.例子.中国")).hasMatch())
        << "word characters are ASCII";
}

TEST(UIHelperText, RemoveReturnCodeCutsOnlyTheTrailingBreaks) {
    EXPECT_EQ(UIHelper::removeReturnCode("a\nb\r\n\n"), "a\nb");
    EXPECT_EQ(UIHelper::removeReturnCode("\n\r"), "");
    // The space ends the cutting, so other trailing white space stays.
    EXPECT_EQ(UIHelper::removeReturnCode("a \n"), "a ");
    EXPECT_EQ(UIHelper::removeReturnCode("a"), "a");
}

} // namespace
