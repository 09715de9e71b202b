/*
 * Puts every control state of the skins into one QML scene, takes a single picture of it, and
 * checks each control against its row in a table. State name and opacity are read from the live
 * item, while the colour is read from the picture at a probe point. The fixture builds scene,
 * window and picture before a suite's first test, and the tests then find their control by the
 * case name, which is also its objectName. A few further tests look at label colours, a fixed size
 * and scroll bar thumbs.
 */
#include "support/Pixels.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

using namespace vexa;
namespace pixels = test::pixels;

namespace {

// The skins over white: accent, the pressed send fill, and what half or partial opacity makes of them.
const QColor white(0xFF, 0xFF, 0xFF);
const QColor accent(0x1C, 0xB0, 0xE7);
// Halfway between accent and white, channel by channel: (0x1C + 0xFF) / 2 is 141, or 0x8D.
const QColor accentHalf(0x8D, 0xD7, 0xF3);
const QColor pressedSend(0x00, 0xA0, 0xDB);
const QColor pressedSendHalf(0x7F, 0xCF, 0xED);
// Accent at about 30 percent over white: 255 - 0.3 * (255 - 28) is about 187, or 0xBB.
const QColor dotFaint(0xBB, 0xE7, 0xF8);
const QColor thumbAtNinetyPercent(0xA3, 0xA3, 0xA3);
const QColor thumbAtHalf(0xCC, 0xCC, 0xCC);
const QColor trackAtHalf(0xEE, 0xEE, 0xEE);
// The same value as thumbAtHalf, but a full-strength line colour and not a blend, so the two can
// change separately.
const QColor borderGrey(0xCC, 0xCC, 0xCC);

struct SkinCase {
    const char* name;
    const char* qml; // the control, its state forced through down / checked / enabled / active
    const char* state;
    // The opacity of the control itself. A look can be faded inside a control that stays at 1, as
    // circle_disabled shows.
    double opacity;
    QPointF probe; // where to look, as a share of the control's box
    QColor colour; // what must be there
    // GoogleTest finds this by argument lookup and prints the case name in its messages instead of
    // the raw bytes.
    friend void PrintTo(const SkinCase& c, std::ostream* os) { *os << c.name; }
};

// A name serves as objectName, lookup key and test name suffix, so it must be unique and hold only
// letters, digits and underscores. The QML must be one control whose first brace opens its
// settings and whose last character closes them, since the scene builder cuts it there.
const SkinCase cases[] = {
    {"vote_up", "SkinVoteButton { text: 'A' }", "up", 1, {0.5, 0.15}, white},
    {"vote_pressed", "SkinVoteButton { text: 'A'; down: true }", "down", 1, {0.5, 0.15}, accent},
    {"vote_disabled", "SkinVoteButton { text: 'A'; enabled: false }", "disabled", 0.5, {0.5, 0.15}, white},
    {"vote_selected", "SkinVoteButton { text: 'A'; checked: true }", "up-selected", 1, {0.5, 0.15}, accent},
    {"vote_pressed_selected",
     "SkinVoteButton { text: 'A'; checked: true; down: true }",
     "down-selected",
     1,
     {0.5, 0.15},
     accent},
    {"vote_disabled_selected",
     "SkinVoteButton { text: 'A'; checked: true; enabled: false }",
     "disabled-selected",
     0.5,
     {0.5, 0.15},
     accentHalf},
    {"send_up", "SkinSendButton { text: '发送' }", "up", 1, {0.06, 0.5}, accent},
    {"send_pressed", "SkinSendButton { text: '发送'; down: true }", "down", 1, {0.06, 0.5}, pressedSend},
    {"send_disabled",
     "SkinSendButton { text: '发送'; enabled: false }",
     "disabled",
     0.5,
     {0.06, 0.5},
     accentHalf},
    {"send_disabled_pressed",
     "SkinSendButton { text: '发送'; enabled: false; down: true }",
     "disabled",
     0.5,
     {0.06, 0.5},
     accentHalf},
    {"circle_up", "SkinCircleIconButton {}", "up", 1, {0.5, 0.5}, white},
    {"circle_pressed", "SkinCircleIconButton { down: true }", "down", 1, {0.5, 0.5}, accent},
    {"circle_disabled", "SkinCircleIconButton { enabled: false }", "disabled", 1, {0.02, 0.5}, accentHalf},
    {"hands_up_selected", "SkincCircleToggleButton { checked: true }", "up-selected", 1, {0.5, 0.5}, accent},
    {"hands_up_disabled_selected",
     "SkincCircleToggleButton { checked: true; enabled: false }",
     "disabled-selected",
     1,
     {0.5, 0.5},
     accentHalf},
    {"filter_up", "SkincToggleButton { text: '只看老师' }", "up", 1, {0.1, 0.75}, white},
    {"filter_selected",
     "SkincToggleButton { text: '只看老师'; checked: true }",
     "up-selected",
     1,
     {0.1, 0.75},
     accent},
    {"filter_pressed_selected",
     "SkincToggleButton { text: '只看老师'; checked: true; down: true }",
     "down-selected",
     1,
     {0.1, 0.75},
     pressedSend},
    {"filter_disabled_selected",
     "SkincToggleButton { text: '只看老师'; checked: true; enabled: false }",
     "disabled-selected",
     0.5,
     {0.1, 0.75},
     accentHalf},
    {"page_dot", "SkinSmilePageRadioButton {}", "up", 1, {0.5, 0.5}, dotFaint},
    {"page_dot_selected", "SkinSmilePageRadioButton { checked: true }", "up-selected", 1, {0.5, 0.5}, accent},
    {"page_dot_disabled_selected",
     "SkinSmilePageRadioButton { checked: true; enabled: false }",
     "disabled-selected",
     0.5,
     {0.5, 0.5},
     accentHalf},
    {"vbar_normal",
     "SkinVScrollBar { height: 90; size: 0.5; active: true }",
     "normal",
     0.9,
     {0.5, 0.2},
     thumbAtNinetyPercent},
    {"vbar_inactive", "SkinVScrollBar { height: 90; size: 0.5 }", "inactive", 0.5, {0.5, 0.2}, trackAtHalf},
    {"vbar_disabled",
     "SkinVScrollBar { height: 90; size: 0.5; enabled: false }",
     "disabled",
     0.5,
     {0.5, 0.2},
     QColor(0xE5, 0xE5, 0xE5)},
    {"hbar_inactive", "SkinHScrollBar { width: 150; size: 0.5 }", "inactive", 0.5, {0.2, 0.5}, thumbAtHalf},
    {"drop_down_normal", "SkinDropDownList { model: ['一组', '二组'] }", "normal", 1, {0, 1}, white},
    {"drop_down_open", "SkinDropDownList { model: ['一组', '二组'] }", "open", 1, {0, 1}, borderGrey},
    {"drop_down_disabled",
     "SkinDropDownList { model: ['一组', '二组']; enabled: false }",
     "disabled",
     0.5,
     {0.5, 0.5},
     white},
};

// All cases in one scene, each in a cell of its own, rendered once.
class Skins : public testing::Test {
protected:
    static constexpr int cellWidth = 200;
    static constexpr int cellHeight = 130;
    static constexpr int columns = 5;

    // GoogleTest runs this once for each suite on the fixture, so once for Skins and again for
    // SkinStates. If the scene can't be created, the assertion leaves root null, and control()
    // then answers null to every test.
    static void SetUpTestSuite() {
        engine = new QQmlEngine;
        QString qml = QStringLiteral("import QtQuick\nRectangle {\n color: 'white'\n");
        int i = 0;
        for (const SkinCase& c : cases) {
            // "Type { settings }" becomes "Type { objectName: 'name'; x: 10; y: 10; settings }".
            const QString body = QString::fromUtf8(c.qml);
            // For "SkinVoteButton { text: 'A'; down: true }" this gives the type "SkinVoteButton"
            // and the settings "text: 'A'; down: true". An empty "{}" gives empty settings, which
            // still fits the template.
            const qsizetype brace = body.indexOf(QLatin1Char('{'));
            const QString type = body.left(brace).trimmed();
            const QString settings = body.mid(brace + 1).chopped(1).trimmed();
            // Cells fill row by row: case 7 lands in column 2 of row 1, at x 400 and y 130. The
            // three strings go in with one arg() call, so a percent sign within one of them would
            // not be taken for a placeholder.
            qml += QStringLiteral(
                       " Item { x: %1; y: %2; width: %3; height: %4\n  %5 { objectName: '%6'; x: 10; y: 10; "
                       "%7 }\n }\n")
                       .arg((i % columns) * cellWidth)
                       .arg((i / columns) * cellHeight)
                       .arg(cellWidth)
                       .arg(cellHeight)
                       .arg(type, QLatin1String(c.name), settings);
            ++i;
        }
        qml += QStringLiteral("}\n");
        window = new QQuickWindow;
        // Rounds up and adds one row: 29 cases need 6 rows, so the window gets 7. The open
        // drop-down is in the last used row, and its list would otherwise fall outside the
        // picture.
        const int rows = (i + columns - 1) / columns + 1; // room below for the open list
        window->resize(columns * cellWidth, rows * cellHeight);
        // A scene beside the looks, so it sees the skins as the looks do.
        QQmlComponent component(engine);
        component.setData(qml.toUtf8(), QUrl(QStringLiteral("qrc:/Vexa/Looks/SkinsScene.qml")));
        root = qobject_cast<QQuickItem*>(component.create());
        ASSERT_NE(root, nullptr) << component.errorString().toStdString();
        root->setSize(window->size());
        // This sets only the visual parent. The window does not own the item, so the teardown has
        // to delete it.
        root->setParentItem(window->contentItem());
        window->show();
        // A pop-up needs its window, so the open case opens once it is in the scene.
        if (QQuickItem* dropDown = control("drop_down_open"))
            QMetaObject::invokeMethod(dropDown->property("popup").value<QObject*>(), "open");
        // Lets pending events run, so that the opened list can take its place before the picture
        // is taken.
        QTest::qWait(0);
        picture = window->grabWindow();
        pixels::save(picture, QStringLiteral("skins.png"));
    }
    // The order matters: the item goes before the window that shows it, and both go before the
    // engine that the item was created with. Clearing the pointers lets the next suite start
    // afresh.
    static void TearDownTestSuite() {
        delete root;
        delete window;
        delete engine;
        root = nullptr;
        window = nullptr;
        engine = nullptr;
    }

    static QQuickItem* control(const char* name) {
        return root ? root->findChild<QQuickItem*>(QLatin1String(name)) : nullptr;
    }

    // Static because the suite's set-up and tear-down are static, and because all tests of a suite
    // share one scene and one picture.
    static inline QQmlEngine* engine = nullptr;
    static inline QQuickWindow* window = nullptr;
    static inline QQuickItem* root = nullptr;
    static inline QImage picture;
};

class SkinStates : public Skins, public testing::WithParamInterface<SkinCase> {};

TEST_P(SkinStates, ShowTheirColoursAndOpacity) {
    const SkinCase& c = GetParam();
    QQuickItem* item = control(c.name);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->state(), QLatin1String(c.state));
    EXPECT_DOUBLE_EQ(item->opacity(), c.opacity);
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    // Uses width - 1 and height - 1 so that a share of 1 hits the last pixel and not the one
    // beyond it. For send_up, 93 by 50 at (210, 140), the probe (0.06, 0.5) gives 210 + 5.52 and
    // 140 + 24.5, cut to (215, 164).
    const QPoint at(int(box.x() + c.probe.x() * (box.width() - 1)),
                    int(box.y() + c.probe.y() * (box.height() - 1)));
    // Read only for the failure message; the check below looks at the picture itself.
    const QColor seen = pixels::colourAt(picture, at);
    EXPECT_TRUE(pixels::isMostly(picture, QRect(at, QSize(1, 1)), c.colour, 1.0, 10))
        << "at " << at.x() << "," << at.y() << " saw " << seen.name().toStdString() << ", wanted "
        << c.colour.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(All, SkinStates, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<SkinCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(Skins, SelectedAndPressedVoteLabelsAreWhiteAndPressedOnesKeepTheirBase) {
    // A missing control gives an invalid colour, which equals none of the expected ones, so the
    // check fails without touching a null item.
    const auto label = [](const char* name) {
        QQuickItem* item = control(name);
        return item ? item->property("contentItem").value<QQuickItem*>()->property("color").value<QColor>()
                    : QColor();
    };
    EXPECT_EQ(label("vote_up"), QColor(0x33, 0x33, 0x33));
    EXPECT_EQ(label("vote_pressed"), QColor(0x33, 0x33, 0x33));
    EXPECT_EQ(label("vote_selected"), white);
    // The label's own colour stays full white here; the fading comes from the opacity of the whole
    // button.
    EXPECT_EQ(label("vote_disabled_selected"), white);
}

TEST_F(Skins, TheSendButtonStaysItsSizeWhateverItsLabel) {
    QQuickItem* send = control("send_up");
    ASSERT_NE(send, nullptr);
    // The new text comes after the picture was taken, so it can't disturb the colour checks.
    send->setProperty("text", QStringLiteral("一段很长很长很长的按钮文字"));
    EXPECT_EQ(send->width(), 93);
    EXPECT_EQ(send->height(), 50);
}

TEST_F(Skins, TheVerticalBarHidesItsThumbOnlyWhileInactive) {
    const auto thumbShown = [](const char* name) {
        QQuickItem* bar = control(name);
        return bar && bar->property("contentItem").value<QQuickItem*>()->isVisible();
    };
    // These match the probes in the table: at a fifth of its height, vbar_normal shows the thumb
    // colour and vbar_inactive the track behind it. The horizontal bar keeps its thumb when
    // inactive.
    EXPECT_TRUE(thumbShown("vbar_normal"));
    EXPECT_FALSE(thumbShown("vbar_inactive"));
    EXPECT_TRUE(thumbShown("vbar_disabled"));
    EXPECT_TRUE(thumbShown("hbar_inactive"));
}

} // namespace
