/*
 * Runs the client in a test harness and checks the alert as it is really drawn, by grabbing the
 * scene and judging pixels. A request goes out on the client's bus, the room's alert view takes
 * it, and taps at scene coordinates travel back through the QML to the button actions. Images from
 * before, during and after the alert are compared over the same rectangles, so a box that never
 * appeared or never left is noticed.
 */
#include "app/view/AlertView.h"
#include "app/view/MainRoomView.h"
#include "lib/constants/AlertConstants.h"
#include "lib/events/AlertEvent.h"
#include "support/ClientHarness.h"
#include "support/LoginFakes.h"
#include "support/Pixels.h"
#include "support/ShippedTexts.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace vexa;
namespace pixels = test::pixels;

namespace {

// The plain colour of the start screen, used as the background wherever no alert should be seen.
const QColor startScreen(0xf4, 0xf6, 0xf8);
// The start screen under the alert's veil: black at 0.4 over it.
const QColor veiledStartScreen(0x92, 0x94, 0x95);

} // namespace

TEST(MainRoomViewLook, TheAlertIsDrawnAboveTheStartScreenAndATapThroughTheSceneClosesIt) {
    test::loadShippedTexts(); // the buttons are labelled from the language texts
    test::LoginFakes fakes;   // no real probe, timers by hand
    test::ClientHarness client(fakes.overrides(), true);
    client.start();
    auto* room = client.findView<app::MainRoomView>();
    ASSERT_NE(room, nullptr);
    ASSERT_NE(room->look(), nullptr) << "the room screen's look loaded";
    ASSERT_NE(room->alertView()->look(), nullptr) << "the alert's look loaded";
    // Taken before the alert opens, so that the area of the box can later be looked up in an
    // untouched picture.
    const QImage before = client.grab();
    EXPECT_TRUE(pixels::isMostly(before, before.rect(), startScreen, 0.8))
        << "the start screen covers the room";

    int cancels = 0;
    auto vo = std::make_shared<lib::AlertVO>();
    vo->title = QStringLiteral("提示");
    vo->depictStr = QStringLiteral("确定退出？");
    // The confirm button gets no action; the test taps the cancel button and counts its runs.
    vo->typeArr = {lib::AlertBtnVO(lib::AlertConstants::BUTTON_CONFIRM),
                   lib::AlertBtnVO(lib::AlertConstants::BUTTON_CANCEL, [&] { ++cancels; })};
    client.context().bus().dispatchEvent(lib::AlertEvent(lib::AlertEvent::OPEN, vo));
    EXPECT_TRUE(room->alertView()->shown());
    EXPECT_EQ(room->alertView()->title(), vo->title);
    EXPECT_EQ(room->alertView()->depict(), vo->depictStr);
    EXPECT_EQ(room->alertView()->btn2(), QStringLiteral("确定"));
    EXPECT_EQ(room->alertView()->btn1(), QStringLiteral("取消"));

    const QImage shown = client.grab();
    EXPECT_FALSE(pixels::save(shown, QStringLiteral("room-alert.png")).isEmpty());
    // Found by its QML object name once the alert has been drawn. An empty rectangle ends the
    // test, since the pixel checks would say nothing about it.
    const QRect box = client.itemRect(QStringLiteral("alertBox"));
    ASSERT_FALSE(box.isEmpty());
    EXPECT_TRUE(pixels::differsFromBackground(shown, box)) << "the box stands out from the veil";
    EXPECT_TRUE(pixels::isMostly(shown, box, Qt::white, 0.7)) << "a white box, not the start screen";
    EXPECT_FALSE(pixels::differsFromBackground(before, box, startScreen)) << "nothing was there before";
    // Black at 0.4 leaves 0.6 of each channel: 244 becomes 146 (0x92), 246 becomes 148 (0x94) and
    // 248 becomes 149 (0x95). The strip along the top edge lies outside the box.
    EXPECT_TRUE(pixels::isMostly(shown, QRect(0, 0, 540, 40), veiledStartScreen, 0.95, 6))
        << "the veil darkens the start screen, so the alert lies above it";

    const QRect cancel = client.itemRect(QStringLiteral("btnGroup1")); // the second button's slot
    ASSERT_FALSE(cancel.isEmpty());
    EXPECT_TRUE(box.contains(cancel));
    // Taps the scene and not the view object, so the QML's own hit testing and handlers have to
    // lead to the action.
    client.tapAt(cancel.center());
    EXPECT_EQ(cancels, 1) << "the second button's action ran";
    EXPECT_FALSE(room->alertView()->shown());

    const QImage closed = client.grab();
    EXPECT_FALSE(pixels::save(closed, QStringLiteral("room-alert-closed.png")).isEmpty());
    EXPECT_FALSE(pixels::differsFromBackground(closed, box, startScreen)) << "the box is gone";
    EXPECT_TRUE(pixels::isMostly(closed, QRect(0, 0, 540, 40), startScreen, 0.95, 6)) << "and so is the veil";
}

TEST(MainRoomViewLook, ATapOutsideTheButtonsLeavesTheAlertUp) {
    // The language texts are not loaded here, since no label is compared.
    test::LoginFakes fakes;
    test::ClientHarness client(fakes.overrides(), true);
    client.start();
    auto* room = client.findView<app::MainRoomView>();
    ASSERT_NE(room, nullptr);
    int runs = 0;
    auto vo = std::make_shared<lib::AlertVO>();
    vo->depictStr = QStringLiteral("正文");
    vo->typeArr = {lib::AlertBtnVO(lib::AlertConstants::BUTTON_CLOSE, [&] { ++runs; })};
    client.context().bus().dispatchEvent(lib::AlertEvent(lib::AlertEvent::OPEN, vo));
    client.grab();
    const QRect box = client.itemRect(QStringLiteral("alertBox"));
    ASSERT_FALSE(box.isEmpty());

    // Both points miss the single button: one lies beside the box, the other near its top left
    // corner.
    client.tapAt({10, 10});                       // on the veil
    client.tapAt(box.topLeft() + QPoint(20, 10)); // on the box's text
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(room->alertView()->shown());
    EXPECT_TRUE(pixels::isMostly(client.grab(), box, Qt::white, 0.7));
}
