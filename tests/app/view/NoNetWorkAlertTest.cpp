/*
 * Checks that the no-network alert holds the screen's orientation from getting a parent until
 * ok(), and that the OS description decides whether it has a button.
 */
#include "app/view/NoNetWorkAlert.h"
#include "platform/device/DeviceInfo.h"
#include "platform/display/ScreenOrientation.h"

#include <QQuickWindow>
#include <gtest/gtest.h>

using namespace vexa;
using Orientation = platform::IScreenOrientation::Orientation;

TEST(NoNetWorkAlert, HoldsTheOrientationWhileUpAndOkLetsGoAndCallsBack) {
    auto screen = std::make_shared<platform::ScreenOrientation>();
    QQuickWindow window;
    app::NoNetWorkAlert alert(screen);
    int oks = 0;
    alert.okCallback = [&] { ++oks; };
    // report() returns whether the turn was let through, which makes it the probe for the hold.
    EXPECT_TRUE(screen->report(Orientation::RotatedLeft)) << "not created yet";
    alert.setParentItem(window.contentItem());
    EXPECT_FALSE(screen->report(Orientation::Default)) << "the screen keeps its orientation";
    alert.ok();
    EXPECT_EQ(oks, 1);
    EXPECT_TRUE(screen->report(Orientation::Default));
}

TEST(NoNetWorkAlert, AnIosDescriptionGetsNoButton) {
    const struct {
        const char* os;
        bool button;
    } cases[] = {{"iPhone OS 7.1 iPhone6,2", false},
                 {"iphone os 8", false},
                 {"iPhone OS 7.1 iPad3,4", false},
                 {"Linux 6.1.0", true}};
    for (const auto& c : cases) {
        // The description is global, so it is set before each alert is built and reset afterwards.
        // Letter case doesn't matter, as the second entry shows.
        platform::DeviceInfo::setOsDescription(c.os);
        EXPECT_EQ(app::NoNetWorkAlert().okVisible(), c.button) << c.os;
    }
    platform::DeviceInfo::reset();
}
