/*
 * Checks that a camera setting event reaches the camera model through the library's own command
 * bindings. Each case dispatches one CamSettingEvent with a property key and a value map, and a
 * recording model turns every setter call into a line of text. The expected lines show both which
 * setter ran and that it was aimed at the default camera.
 */
#include "lib/controller/LibBootstrapCommands.h"
#include "lib/events/CamSettingEvent.h"
#include "lib/model/ICamModel.h"
#include "support/QtPrinters.h"
#include "support/SessionContext.h"

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;

namespace {

// Writes down each setting with the camera it was meant for ("" is the default camera).
class RecordingCamModel final : public ICamModel {
public:
    platform::media::ICamera* getCam(const QString&) override { return nullptr; }
    void setKeyFrameInterval(int interval, const QString& name) override {
        // An empty camera name leaves "[]" at the end of the line, which is how the cases
        // recognise the default camera.
        calls << QStringLiteral("kfi %1 [%2]").arg(interval).arg(name);
    }
    int getKeyFrameInterval(const QString&) const override { return -1; }
    void setMode(int width, int height, double fps, bool favorArea, const QString& name) override {
        // The flag is written as 0 or 1 and the rate in its short form, so 12.5 frames and false
        // read "@12.5 0".
        calls << QStringLiteral("mode %1x%2@%3 %4 [%5]")
                     .arg(width)
                     .arg(height)
                     .arg(fps)
                     .arg(favorArea)
                     .arg(name);
    }
    void setQuality(int quality, const QString& name) override {
        calls << QStringLiteral("quality %1 [%2]").arg(quality).arg(name);
    }
    QStringList calls;
};

struct CamCase {
    const char* name;
    QString property;
    QVariantMap value;
    QStringList expected;
    friend void PrintTo(const CamCase& c, std::ostream* os) { *os << c.name; }
};

class CamSetting : public testing::TestWithParam<CamCase> {};

} // namespace

TEST_P(CamSetting, ReachesTheDefaultCameraByItsKey) {
    const CamCase& c = GetParam();
    test::SessionContext ctx;
    auto cam = std::make_shared<RecordingCamModel>();
    // The model is mapped before the event goes out, because the command obtains it through the
    // injector.
    ctx.injector.mapValue<ICamModel>(cam);
    LibBootstrapCommands::run(ctx.commands);
    ctx.bus.dispatchEvent(CamSettingEvent(CamSettingEvent::CHANGE, c.property, c.value));
    EXPECT_EQ(cam->calls, c.expected) << c.name;
}

// Only three keys reach the camera. Size, rate or area flag sent alone must call nothing, and
// "cam.zoom" carries a valid quality of 80 to show that the key, not the value, selects the
// setter.
INSTANTIATE_TEST_SUITE_P(
    Keys, CamSetting,
    testing::Values(CamCase{"key-frame interval", "cam.keyFrameInterval", {{"kfi", 15}}, {"kfi 15 []"}},
                    CamCase{"mode",
                            "cam.mode",
                            {{"width", 320}, {"height", 240}, {"fps", 12.5}, {"favorArea", false}},
                            {"mode 320x240@12.5 0 []"}},
                    CamCase{"quality", "cam.quality", {{"quality", 80}}, {"quality 80 []"}},
                    CamCase{"picture size alone", "cam.px", {{"width", 320}}, {}},
                    CamCase{"rate alone", "cam.fps", {{"fps", 15}}, {}},
                    CamCase{"area flag alone", "cam.favorArea", {{"favorArea", true}}, {}},
                    CamCase{"a key the camera does not know", "cam.zoom", {{"quality", 80}}, {}}));
