/*
 * Checks the stage size chosen for a given screen area: a 9 to 16 upright shape, at most 540 x
 * 960, that fits inside the area.
 */
#include "app/Mobile.h"

#include <gtest/gtest.h>

using vexa::app::Mobile;

TEST(PhoneStageSize, APhoneHeldUprightFittedInsideTheAvailableArea) {
    struct Case {
        const char* name;
        QSize available;
        QSize expected;
    };
    // A height of 736 gives 736 x 9 / 16 = 414. A width of 300 gives a height of 533, whose width,
    // 299.8, is cut to 299.
    const QList<Case> cases = {
        {"a large screen: at most 540 x 960", {2560, 1400}, {540, 960}},
        {"1366 x 768 less a 32 px panel", {1366, 736}, {414, 736}},
        {"1366 x 768 at 1.5x scaling", {911, 512}, {288, 512}},
        {"a narrow, tall area is fitted by its width", {300, 1000}, {299, 533}},
        {"no screen known: the largest", {}, {540, 960}},
    };
    for (const Case& c : cases) {
        const QSize size = Mobile::phoneStageSize(c.available);
        EXPECT_EQ(size, c.expected) << c.name;
        // A default QSize is -1 x -1, so it has no bounds to compare with.
        if (c.available.isValid()) {
            EXPECT_LE(size.width(), c.available.width()) << c.name;
            EXPECT_LE(size.height(), c.available.height()) << c.name;
        }
    }
}
