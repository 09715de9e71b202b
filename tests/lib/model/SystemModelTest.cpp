/*
 * Feeds made-up system descriptions and screen sizes into DeviceInfo and checks what SystemModel
 * works out from them. The results sit in static fields, so they outlive a model object and the
 * tests clear both classes between runs. The order matters: clear the old facts, set the
 * description, then have SystemModel read it. A last test checks the per-object flags through the
 * interface.
 */
#include "lib/model/SystemModel.h"
#include "platform/device/DeviceInfo.h"

#include <gtest/gtest.h>

using namespace vexa::lib;
using vexa::platform::DeviceInfo;

namespace {
struct DeviceCase {
    const char* description;
    int os;
    bool ios;
    QString device;
    QString info3;
};

class SystemModelDevice : public testing::TestWithParam<DeviceCase> {
protected:
    // Both classes keep static state, so a description left here would be read by whichever test
    // runs next.
    void TearDown() override {
        DeviceInfo::reset();
        SystemModel::resetDeviceFacts();
    }
};
} // namespace

TEST_P(SystemModelDevice, ReadsTheOperatingSystemDescription) {
    const auto& c = GetParam();
    SystemModel::resetDeviceFacts();
    DeviceInfo::setOsDescription(c.description);
    SystemModel::getDeviceInfo();
    EXPECT_EQ(SystemModel::operating_system, c.os) << c.description;
    EXPECT_EQ(SystemModel::IS_IOS, c.ios) << c.description;
    EXPECT_EQ(SystemModel::device, c.device) << c.description;
    EXPECT_EQ(SystemModel::info3, c.info3) << c.description;
    // Reads the unchanged description once more, without a reset between the two calls.
    SystemModel::getDeviceInfo();
    EXPECT_EQ(SystemModel::operating_system, c.os) << "calling it again gives the same result";
}

// Matching is exact: "Windows 7" gives 3, but with two spaces it falls to 2 and "unknown". On iOS
// the device keeps its generation for some models and loses it for others: "iPad3,4" gives
// "iPad3", while "iPad4,1" gives plain "iPad".
INSTANTIATE_TEST_SUITE_P(All, SystemModelDevice,
                         testing::Values(DeviceCase{"Windows 7", 3, false, "", ""},
                                         DeviceCase{"Windows 8", 3, false, "", ""},
                                         DeviceCase{"Windows XP", 2, false, "unknown", ""},
                                         DeviceCase{"Mac OS 10.9.5", 3, false, "", ""},
                                         DeviceCase{"Linux 3.4.0-g1234", 2, false, "unknown", ""},
                                         DeviceCase{"Windows  7", 2, false, "unknown", ""},
                                         DeviceCase{"iPhone OS 7.1 iPad3,4", 1, true, "iPad3", "7.1"},
                                         DeviceCase{"iPhone OS 7.1", 1, true, "unknown", "7.1"},
                                         DeviceCase{"iPhone OS 8.0 iPhone3,1", 1, true, "iPhone3", "8.0"},
                                         DeviceCase{"iPhone OS 8.0 iPhone4,1", 1, true, "iPhone4", "8.0"},
                                         DeviceCase{"iPhone OS 8.0 iPhone7,2", 1, true, "iPhone", "8.0"},
                                         DeviceCase{"iPhone OS 8.0 iPad2,5", 1, true, "iPad2", "8.0"},
                                         DeviceCase{"iPhone OS 8.0 iPad4,1", 1, true, "iPad", "8.0"},
                                         DeviceCase{"iPhone OS 7.0 iPod4,1", 1, true, "iPod4,1", "7.0"},
                                         DeviceCase{"iPhone OS 7.0 iPod5,1", 1, true, "iPod", "7.0"},
                                         DeviceCase{"iPhone OS 7.0 AppleTV", 1, true, "unknown", "7.0"}));

TEST(SystemModelDeviceConstants, FixedOnFirstUse) {
    SystemModel::resetDeviceFacts();
    DeviceInfo::setOsDescription("iPhone OS 7.1 iPad3,4");
    DeviceInfo::setScreenResolution(QSize(2048, 1536));
    // Constructing the model fixes the constants, so the description and resolution have to be set
    // before this line.
    SystemModel model;
    EXPECT_TRUE(SystemModel::IS_IOS);
    EXPECT_TRUE(SystemModel::IS_RETINA);
    DeviceInfo::setOsDescription("Linux 3.4.0");
    DeviceInfo::setScreenResolution(QSize(1536, 2048));
    // Reading the device again does not renew the two constants; that takes a reset followed by
    // fixDeviceConstants.
    SystemModel::getDeviceInfo();
    EXPECT_TRUE(SystemModel::IS_IOS) << "the constants do not follow later changes";
    EXPECT_TRUE(SystemModel::IS_RETINA);
    SystemModel::resetDeviceFacts();
    SystemModel::fixDeviceConstants();
    EXPECT_FALSE(SystemModel::IS_IOS);
    EXPECT_FALSE(SystemModel::IS_RETINA) << "only a width of exactly 2048";
    DeviceInfo::reset();
    SystemModel::resetDeviceFacts();
}

TEST(SystemModelFlags, StartFalseAndHoldWhatIsSet) {
    SystemModel model;
    ISystemModel& m = model;
    EXPECT_FALSE(m.loginSuccessed() || m.audioNcSuccessed() || m.audioPushSuccessed() ||
                 m.videoNcSuccessed() || m.videoPushSuccessed());
    EXPECT_EQ(m.setting(), 0);
    // Two of the five flags are set, so a setter that wrote to a neighbour's flag would show up in
    // the audio check below.
    m.setLoginSuccessed(true);
    m.setVideoNcSuccessed(true);
    m.setSetting(80);
    EXPECT_TRUE(m.loginSuccessed());
    EXPECT_FALSE(m.audioNcSuccessed());
    EXPECT_TRUE(m.videoNcSuccessed());
    EXPECT_EQ(m.setting(), 80);
    EXPECT_EQ(SystemModel::ncnum, 0) << "the two-connection road";
}
