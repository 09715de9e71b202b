/*
 * Shows a real button in a small white window, drives it with simulated mouse input and checks
 * both its state and its painted pixels. Selected and pressed look are separate: a click flips the
 * first, and the second follows it, except after a press that ends outside. Each test starts from
 * a fresh, unselected button.
 */
#include "app/view/BtnAutio.h"

#include "support/Spin.h"

#include <QDir>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using vexa::app::BtnAutio;

namespace {

class BtnAutioTest : public testing::Test {
protected:
    BtnAutioTest() {
        window.resize(120, 120);
        window.setColor(Qt::white);
        button = new BtnAutio(window.contentItem());
        button->setPosition(QPointF(10, 10));
        window.show();
        // Grabs and mouse events need a window that is on the screen, so the fixture waits up to 2
        // s for it.
        vexa::test::spinUntil([&] { return window.isExposed(); }, 2000);
    }
    void press(QPoint at) { QTest::mousePress(&window, Qt::LeftButton, {}, at); }
    void release(QPoint at) { QTest::mouseRelease(&window, Qt::LeftButton, {}, at); }
    // Drops the alpha byte so that the result compares with plain RGB values such as 0xffffff.
    QRgb pixel(QPoint at) { return window.grabWindow().pixel(at) & 0xffffff; }

    QQuickWindow window;
    BtnAutio* button;
    // Window coordinates. With the button at (10, 10) this is the point (4, 25) within it.
    const QPoint inside{14, 35}; // on the circle, left of the icon
    const QPoint outside{100, 100};
};

TEST_F(BtnAutioTest, AReleaseOverTheButtonFlipsItBeforeTheClickAndSelectedKeepsThePressedLook) {
    EXPECT_FALSE(button->selected());
    EXPECT_FALSE(button->pressedLook());
    EXPECT_TRUE(button->iconVisible());
    const QImage restingShot = window.grabWindow();
    QDir().mkpath(QStringLiteral(VEXA_BUILD_DIR "/screens"));
    restingShot.save(QStringLiteral(VEXA_BUILD_DIR "/screens/btn-autio-resting.png"));
    const QRgb resting = restingShot.pixel(inside) & 0xffffff;
    EXPECT_NE(restingShot.pixel(35, 30) & 0xffffff, resting) << "the icon lies on the circle";
    EXPECT_NE(resting, 0xffffffu) << "the circle is drawn";

    // Read inside the signal handler, because a check after the release could not tell whether the
    // flip came before or after the click.
    bool selectedAtClick = false;
    QObject::connect(button, &BtnAutio::clicked, [&] { selectedAtClick = button->selected(); });
    QSignalSpy clicks(button, &BtnAutio::clicked);
    press(inside);
    EXPECT_TRUE(button->pressedLook());
    release(inside);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(selectedAtClick);
    EXPECT_TRUE(button->pressedLook());
    EXPECT_TRUE(button->animationVisible());
    EXPECT_FALSE(button->iconVisible());
    const QImage shot = window.grabWindow();
    const QString dir = QStringLiteral(VEXA_BUILD_DIR "/screens");
    QDir().mkpath(dir);
    shot.save(dir + "/btn-autio-selected.png");
    EXPECT_EQ(shot.pixel(inside) & 0xffffff, BtnAutio::bgDownColor);

    press(inside);
    release(inside);
    EXPECT_FALSE(button->selected());
    EXPECT_FALSE(button->pressedLook());
    // Comparing with the first shot proves that deselecting restores the resting colour.
    EXPECT_EQ(pixel(inside), resting);
    EXPECT_EQ(button->animationsCreated(), 1) << "made once, only hidden afterwards";
}

TEST_F(BtnAutioTest, APressReleasedOutsideKeepsThePressedLookAndChangesNothing) {
    QSignalSpy clicks(button, &BtnAutio::clicked);
    press(inside);
    release(outside);
    // The release never reaches a click, so the look stays down while selected remains false.
    EXPECT_TRUE(button->pressedLook());
    EXPECT_FALSE(button->selected());
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(BtnAutioTest, SelectingTwiceKeepsTheLookAndADisabledButtonIgnoresPresses) {
    button->setSelected(true);
    button->setSelected(true);
    EXPECT_TRUE(button->pressedLook());
    EXPECT_EQ(button->animationsCreated(), 1);

    button->setEnabled(false);
    QSignalSpy clicks(button, &BtnAutio::clicked);
    press(inside);
    release(inside);
    // Had the disabled button heard the click, it would have flipped to false.
    EXPECT_TRUE(button->selected());
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(pixel(inside), BtnAutio::bgDownColor) << "the look of its state";
}

} // namespace
