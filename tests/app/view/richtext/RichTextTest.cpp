/*
 * Checks how the rich text fields swap smiley codes for icons and give the codes back, and how
 * received chat HTML is reduced to a small set of tags. A field puts one placeholder character
 * where a code from its table stood and keeps an entry with the icon's index, while realText
 * returns the text with its codes. The tests load a field through setRichText, through insertion
 * at the caret or through key events, then compare text, entries and formats. The last test puts a
 * field in a window and compares icon positions and drawn pixels.
 */
#include "app/utils/ChatHtml.h"
#include "app/utils/SmileyCodeMatcher.h"
#include "app/view/richtext/RichTextEx.h"
#include "app/view/richtext/RichTextInput.h"
#include "app/view/richtext/TextInputEvent.h"
#include "lib/utils/SmileyDataHelper.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>

using namespace vexa;
using app::RichTextArea;

namespace {

// Counts as one character in the shown text, however long the code it replaces: in "A" + P + "B"
// the icon's index is 1 and B's is 2.
const QString P = QString(RichTextArea::PLACEHOLDER);
const QString PRE = lib::SmileyDataHelper::SMILEY_PREFIX;

// A null name leaves iconStr null, which makes an entry without a code; an empty but non-null name
// would give the bare prefix instead.
lib::SmileyVOPtr smiley(const QString& name, const QString& icon) {
    auto vo = std::make_shared<lib::SmileyVO>();
    vo->iconStr = name.isNull() ? QString() : PRE + name;
    vo->iconUrl = icon;
    vo->iconType = lib::SmileyVO::MOVIE_CLIP;
    return vo;
}

// A small table: the rose and the smile, two codes where one begins the other (the shorter one first),
// and an entry with no code at all.
RichTextArea::Table table() {
    // Each call builds a new list, so no test can change the table of another. The order matters:
    // OK stands before OKK, and the conversion cases rely on it.
    auto list = std::make_shared<QList<lib::SmileyVOPtr>>();
    *list << smiley(QStringLiteral("玫瑰"), QStringLiteral("gif162"))
          << smiley(QStringLiteral("微笑"), QStringLiteral("gif100"))
          << smiley(QString(), QStringLiteral("gif101"))
          << smiley(QStringLiteral("OK"), QStringLiteral("gif102"))
          << smiley(QStringLiteral("OKK"), QStringLiteral("gif103"));
    return list;
}

// Entries without an item are skipped, and the sort frees the comparison from the order in which
// the field keeps its entries.
QList<int> iconPositions(const RichTextArea& text) {
    QList<int> out;
    for (const auto& e : text.entries())
        if (e.item) out << e.index;
    std::sort(out.begin(), out.end());
    return out;
}

// The positions in icons count characters of the shown text, not of the input. Rose code, x, smile
// code shows as three characters, so its icons are at 0 and 2.
struct ConvertCase {
    const char* name;
    QString input;
    QString shown;
    QList<int> icons;
};

class RichTextConversion : public testing::TestWithParam<ConvertCase> {};

TEST_P(RichTextConversion, CodesBecomeIconsAndReadBackUnchanged) {
    const ConvertCase& c = GetParam();
    app::RichTextEx text(300, 30);
    text.setSmileys(table());
    // The inputs are plain text while setRichText takes markup, so they are escaped first.
    text.setRichText(app::ChatHtml::escape(c.input));
    EXPECT_EQ(text.textField()->document()->toPlainText(), c.shown) << c.name;
    EXPECT_EQ(iconPositions(text), c.icons) << c.name;
    for (const auto& e : text.entries())
        EXPECT_EQ(e.status, RichTextArea::STATUS_NORMAL);
    // The round trip must restore the exact input, including names the table does not know and
    // codes split by a blank.
    EXPECT_EQ(text.realText(), c.input) << c.name;
}

// In the OKK case both OK and OKK match at position 0. OK comes first in the table and wins, so
// the text shows one icon followed by a plain K. Tests are named by index because the readable
// names contain blanks, which gtest does not accept in test names.
INSTANTIATE_TEST_SUITE_P(
    All, RichTextConversion,
    testing::Values(
        ConvertCase{"between letters", "A" + PRE + "玫瑰B", "A" + P + "B", {1}},
        ConvertCase{"at the start and the end", PRE + "玫瑰x" + PRE + "微笑", P + "x" + P, {0, 2}},
        ConvertCase{"the same code twice in a row", PRE + "玫瑰" + PRE + "玫瑰", P + P, {0, 1}},
        ConvertCase{"an unknown name stays text", PRE + "星星 ok", PRE + "星星 ok", {}},
        ConvertCase{
            "a later table entry earlier in the text goes first", PRE + "微笑" + PRE + "玫瑰", P + P, {0, 1}},
        ConvertCase{"of two codes at one place the earlier table entry wins", PRE + "OKK", P + "K", {0}},
        ConvertCase{"a code split by a blank stays text", "发送表情 ：玫瑰", "发送表情 ：玫瑰", {}}),
    [](const testing::TestParamInfo<ConvertCase>& info) { return "case" + std::to_string(info.index); });

TEST(RichText, FormatsAroundCodesSurviveAndNothingConvertsWithoutATable) {
    app::RichTextEx text(300, 30);
    text.setSmileys(nullptr); // the process-wide table may have been built by another test
    text.setRichText("A" + PRE + "玫瑰");
    EXPECT_EQ(text.getSpirteCount(), 0) << "no table: codes stay text";

    text.setSmileys(table());
    text.setRichText("<b>A</b>" + PRE + "玫瑰<font color=\"#ff0000\" size=\"20\">B</font>");
    EXPECT_EQ(text.realText(), "A" + PRE + "玫瑰B");
    // In the shown text A is character 0, the placeholder 1 and B 2, so these indexes check the
    // formats on both sides of the icon.
    EXPECT_TRUE(text.textField()->formatAt(0).font().bold());
    EXPECT_EQ(text.textField()->formatAt(2).foreground().color(), QColor(0xff0000));
    EXPECT_EQ(text.textField()->formatAt(2).property(QTextFormat::FontPixelSize).toInt(), 20)
        << "a chat font size is in pixels";
    // The placeholder's format carries its code, its kind and its icon's name.
    const QString tag = text.textField()->formatAt(1).fontFamilies().toStringList().value(0);
    // Only the start of the tag is compared. A placeholder without font families yields an empty
    // string and fails here rather than crashing.
    EXPECT_TRUE(
        tag.startsWith(PRE + "玫瑰" + RichTextArea::SEPARATOR + "movieClip" + RichTextArea::SEPARATOR))
        << qPrintable(tag);
    EXPECT_TRUE(text.richText().contains(PRE + "玫瑰"));
}

TEST(RichText, InsertingAndDeletingKeepIconsOnTheirPlaceholders) {
    app::RichTextInput input(300, 30);
    input.setSmileys(table());
    input.setRichText(PRE + "玫瑰" + PRE + "微笑");
    // Caret 1 lies between the two icons. The new one must take index 1 and push the smile from 1
    // to 2, with its entry moving along.
    input.textField()->setCaretIndex(1);
    input.insertRichText(PRE + "OK");
    EXPECT_EQ(iconPositions(input), (QList<int>{0, 1, 2}));
    EXPECT_EQ(input.textField()->caretIndex(), 2) << "the caret stands right after the new icon";
    EXPECT_EQ(input.realText(), PRE + "玫瑰" + PRE + "OK" + PRE + "微笑");

    // The delete key of the picker removes the last character.
    const int end = input.textField()->length();
    // Null text with a range removes that range. Three placeholders give end = 3, so characters 2
    // to 3 go, which is the smile.
    input.insertRichText({}, end - 1, end);
    EXPECT_EQ(input.getSpirteCount(), 2);
    EXPECT_EQ(input.realText(), PRE + "玫瑰" + PRE + "OK");

    // After the deletion the rose is icon 0, so the x takes its place and the OK icon stays behind
    // it.
    input.replaceImageByImgId(0, "x");
    EXPECT_EQ(input.realText(), "x" + PRE + "OK");
    input.replaceImageByImgId(5, "y"); // no such icon
    EXPECT_EQ(input.realText(), "x" + PRE + "OK");
}

// Sends the events straight to the item and returns after they are handled, so the caller can
// check the result at once and no window or focus is needed. Code 0 types the given text without
// naming a key.
void key(QQuickItem* target, int code, const QString& text = {}, Qt::KeyboardModifiers mods = {}) {
    QKeyEvent press(QEvent::KeyPress, code, mods, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, code, mods, text);
    QCoreApplication::sendEvent(target, &release);
}

TEST(RichText, TypedCodesBecomeIconsAndABackspaceRemovesTheIconBehindTheCaret) {
    app::RichTextInput input(300, 30);
    input.setSmileys(table());
    // Typed one character at a time, the code is complete only with its last character, so the
    // conversion has to happen during typing.
    for (QChar c : QString("a" + PRE + "玫瑰"))
        key(input.textField(), 0, QString(c));
    EXPECT_EQ(input.textField()->document()->toPlainText(), "a" + P);
    EXPECT_EQ(input.getSpirteCount(), 1);
    // The b lands at index 2, right after the placeholder. If it inherited that format it would
    // carry the icon's tag, which the search for the separator would find.
    key(input.textField(), 0, "b");
    EXPECT_FALSE(input.textField()->formatAt(2).fontFamilies().toStringList().value(0).contains(
        RichTextArea::SEPARATOR))
        << "text typed after an icon takes the default format";

    // The first backspace removes the b, the second the placeholder, and the icon's entry must go
    // with it.
    key(input.textField(), Qt::Key_Backspace);
    key(input.textField(), Qt::Key_Backspace);
    EXPECT_EQ(input.getSpirteCount(), 0);
    EXPECT_EQ(input.realText(), "a");
}

TEST(RichText, EnterSubmitsShiftEnterBreaksAtTheEndAndTypedLineBreaksAreRefused) {
    app::RichTextInput input(300, 30);
    int submits = 0;
    input.events().addEventListener(app::TextInputEvent::SUBMIT, [&](const fw::Event&) { ++submits; });
    input.setRichText("ab");
    // With the caret between a and b, a break at the caret would give "a\nb" and one at the end
    // "ab\n", so the checks below can tell them apart.
    input.textField()->setCaretIndex(1);
    key(input.textField(), Qt::Key_Return, "\r");
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(input.realText(), "ab");
    key(input.textField(), Qt::Key_Return, "\r", Qt::ShiftModifier);
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(input.textField()->document()->toPlainText(), "ab\n")
        << "the break goes to the end, not the caret";
    // Input method text arrives without a key event, so this path is checked apart from the Return
    // key. The text must still hold just the one break from before.
    QInputMethodEvent typed;
    typed.setCommitString("\r");
    QCoreApplication::sendEvent(input.textField(), &typed);
    EXPECT_EQ(input.textField()->document()->toPlainText(), "ab\n");
}

TEST(RichText, AHugeMessageOfCodesShowsABoundedNumberOfIcons) {
    QString message;
    // Whole codes are appended, so the message ends on a complete code and may run slightly past
    // 65536 characters.
    while (message.size() < 65536)
        message += PRE + "玫瑰";
    app::RichTextEx text(300, 30);
    text.setSmileys(table());
    text.setRichText(message);
    EXPECT_EQ(text.getSpirteCount(), RichTextArea::MAX_ICONS);
    EXPECT_EQ(text.realText(), message) << "codes past the bound stay text";
}

struct HtmlCase {
    const char* name;
    QString received;
    QString shown;
};

class ReceivedChatHtml : public testing::TestWithParam<HtmlCase> {};

TEST_P(ReceivedChatHtml, KeepsOnlyTheChatsOwnMarkup) {
    EXPECT_EQ(app::ChatHtml::reduce(GetParam().received), GetParam().shown) << GetParam().name;
}

// Some results to know before changing the reducer: the tab entity inside the javascript link's
// scheme does not hide it, and the link's text stays. The colour name red is dropped, though its
// font tag remains. Closing b while u is open closes u first, and the later y is plain. Sizes 200
// and 3 become 36 and 10. A doubly escaped ampersand is decoded once and escaped again, so it
// comes out as it went in, while a zero character reference stays as visible text.
INSTANTIATE_TEST_SUITE_P(
    All, ReceivedChatHtml,
    testing::Values(
        HtmlCase{
            "the chat's own runs",
            R"h(<TEXTFORMAT LEADING="2"><P ALIGN="LEFT"><FONT FACE="Arial" SIZE="12" COLOR="#333333">hi &amp; bye</FONT></P></TEXTFORMAT>)h",
            R"h(<p align="left"><font color="#333333" size="12" face="Arial">hi &amp; bye</font></p>)h"},
        HtmlCase{
            "bold, underline, line break and a web link",
            R"h(<b>x</b><u>y</u><br><a href="https://example.org/a?b=1&amp;c=2" onclick="steal()">z</a>)h",
            R"h(<b>x</b><u>y</u><br/><a href="https://example.org/a?b=1&amp;c=2" target="_blank">z</a>)h"},
        HtmlCase{"a script is dropped with its content",
                 "a<script>alert(1)</script>b<SCRIPT src=x>c</SCRIPT>d", "abd"},
        HtmlCase{"a javascript link keeps only its text",
                 R"h(<a href=" java&#x09;script:alert(1)">click</a>)h", "click"},
        HtmlCase{
            "images, objects, styles and handlers go",
            R"h(<img src="http://x/y.png" onerror="e()">t<object data=x></object><style>p{}</style><font color="red" onmouseover="e()">u</font>)h",
            R"h(t<font>u</font>)h"},
        HtmlCase{"unclosed and crossed tags are balanced", "<b><u>x</b>y", "<b><u>x</u></b>y"},
        HtmlCase{"entities decode once and are written again", "&lt;b&gt;&#60;i&#62;&amp;amp;&#0;&bogus;",
                 "&lt;b&gt;&lt;i&gt;&amp;amp;&amp;#0;&amp;bogus;"},
        HtmlCase{"a lone angle bracket and a comment", "1 < 2 <!-- <b> --> 3", "1 &lt; 2  3"},
        HtmlCase{
            "font sizes are held to the readable range, relative sizes dropped",
            "<font size='200'>a</font><font size=\"3\">b</font><font size='+5'>c</font><font "
            "size='24'>d</font>",
            R"h(<font size="36">a</font><font size="10">b</font><font>c</font><font size="24">d</font>)h"},
        HtmlCase{"a face cannot break out of its quotes", R"h(<font face='a"><img src=x>'>q</font>)h",
                 R"h(<font face="a&quot;&gt;&lt;img src=x&gt;">q</font>)h"}),
    [](const testing::TestParamInfo<HtmlCase>& info) { return "case" + std::to_string(info.index); });

TEST(ReceivedChatHtml, NestingIsBounded) {
    QString deep;
    // None of the 1000 tags is closed in the input. The output keeps 32, closes each of them and
    // still contains the text inside.
    for (int i = 0; i < 1000; ++i)
        deep += "<font>";
    const QString out = app::ChatHtml::reduce(deep + "x");
    EXPECT_EQ(out.count("<font>"), 32);
    EXPECT_EQ(out.count("</font>"), 32);
    EXPECT_TRUE(out.contains('x'));
}

} // namespace

#include "lib/chat/SmilyIconSprite.h"
#include "platform/loader/AssetLocator.h"
#include "support/Spin.h"

#include <QQuickWindow>

namespace {

// The bounds check comes first, so parts of the box outside the picture add nothing and are never
// read. White must be the background for the count to mean drawn content.
int colouredPixels(const QImage& shot, const QRect& box) {
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            n += shot.rect().contains(x, y) && QColor(shot.pixel(x, y)) != QColor(Qt::white);
    return n;
}

TEST(RichTextOnScreen, ALineWithTwoSmileysShowsTheirIconsOnTheirPlaceholders) {
    platform::AssetLocator::setAssetsDirOverride({});
    QQuickWindow window;
    window.setColor(Qt::white);
    window.resize(320, 60);
    app::RichTextEx text(300, 30, window.contentItem());
    text.setPosition(QPointF(10, 10));
    text.setSmileys(table());
    text.setRichText("你好" + PRE + "玫瑰" + "和" + PRE + "微笑");
    text.setTextWidth(300);
    window.show();
    // Icons get their movie some time after the text is set, so this is polled until each icon
    // sprite has one.
    auto loaded = [&] {
        for (const auto& e : text.entries())
            for (QQuickItem* child : e.item->childItems())
                if (auto* icon = qobject_cast<lib::SmilyIconSprite*>(child); !icon || !icon->movie())
                    return false;
        return true;
    };
    // With no entries the loaded check would be true at once, so the count is asserted before
    // waiting.
    ASSERT_EQ(text.getSpirteCount(), 2);
    ASSERT_TRUE(test::spinUntil(loaded));
    test::drainEvents();
    const QImage shot = window.grabWindow();
    shot.save(QStringLiteral(VEXA_BUILD_DIR "/rich-text-smileys.png"));

    for (const auto& e : text.entries()) {
        const QRectF box = text.textField()->charBoundaries(e.index);
        // The icon and the character box are local to different items; both are mapped to the
        // scene so they can be compared with each other and with the picture.
        const QRectF icon = e.item->mapRectToScene(QRectF(0, 0, e.item->width(), e.item->height()));
        const QPointF placeholder = text.textField()->mapToScene(box.center());
        EXPECT_LE(std::abs(icon.center().x() - placeholder.x()), 1.0) << "icon centred over its placeholder";
        EXPECT_GE(placeholder.y(), icon.top());
        EXPECT_LE(placeholder.y(), icon.bottom());
        EXPECT_GT(colouredPixels(shot, icon.toAlignedRect()), 40) << "the smiley is drawn";
    }
    // The text beside the icons is drawn with glyphs, and the icons do not cover it.
    const QRectF first = text.textField()->charBoundaries(0);
    EXPECT_GT(colouredPixels(shot, text.textField()->mapRectToScene(first).toAlignedRect()), 10);
    // The shown text is two letters, an icon, one letter and an icon, so index 3 is the letter
    // squeezed between the two icons.
    const QRectF gap = text.textField()->charBoundaries(2 + 1);
    EXPECT_GT(colouredPixels(shot, text.textField()->mapRectToScene(gap).toAlignedRect()), 10);
}

} // namespace
