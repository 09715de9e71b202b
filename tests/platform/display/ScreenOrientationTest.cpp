/*
 * Covers two sources of screen orientation: one is told of changes through report() and lets
 * listeners veto them, the other derives the orientation from the size of a window.
 */
#include "platform/display/ScreenOrientation.h"
#include "platform/display/WindowOrientation.h"

#include <QQuickWindow>
#include <gtest/gtest.h>

using namespace vexa::platform;
using Orientation = IScreenOrientation::Orientation;

TEST(ScreenOrientation, AChangeIsAskedFirstAndACancelledOneLeavesTheOrientation) {
    ScreenOrientation screen;
    QList<Orientation> changed;
    screen.addChangeListener([&](Orientation o) { changed << o; });
    const int hold = screen.addChangingListener([](IScreenOrientation::Changing& c) { c.preventDefault(); });
    // report() returns whether the orientation really changed, so it is false for a vetoed change
    // and also for a repeated one.
    EXPECT_FALSE(screen.report(Orientation::RotatedLeft));
    EXPECT_EQ(screen.orientation(), Orientation::Default);
    EXPECT_TRUE(changed.isEmpty());

    screen.removeListener(hold);
    EXPECT_TRUE(screen.report(Orientation::RotatedLeft));
    EXPECT_FALSE(screen.report(Orientation::RotatedLeft)) << "no change, no notice";
    EXPECT_EQ(changed, QList<Orientation>{Orientation::RotatedLeft});
}

TEST(WindowOrientation, AWindowWiderThanHighIsAPhoneOnItsSide) {
    QQuickWindow window;
    window.resize(540, 960);
    WindowOrientation screen(&window);
    EXPECT_EQ(screen.orientation(), Orientation::Default);
    window.resize(960, 540);
    EXPECT_EQ(screen.orientation(), Orientation::RotatedLeft);
    // Equal sides count as upright; the width must exceed the height for RotatedLeft.
    window.resize(600, 600);
    EXPECT_EQ(screen.orientation(), Orientation::Default);
}
