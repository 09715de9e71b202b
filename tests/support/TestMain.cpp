#include "support/NoOutsideNetwork.h"

#include <gtest/gtest.h>

#include "framework/Application.h"

// One application object for every test program; views need a GUI application, and the offscreen
// platform keeps the tests headless.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    // The media backend that plays HLS, as the client chooses it.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
    vexa::test::keepOutsideAddressesOnLoopback();
    testing::InitGoogleTest(&argc, argv);
    vexa::fw::Application app(argc, argv);
    return RUN_ALL_TESTS();
}
