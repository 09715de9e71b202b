/*
 * Drives the microphone and camera models through their injected interfaces against a fake device
 * list, to show which device they pick, when they keep it and how settings reach it. The fixture
 * maps one shared device list into the injector, so a device added by a test, and the lookup log a
 * test reads, belong to the very object the models query. That log tells a fresh search from a
 * device already kept. The camera choice also depends on two static strings, which the fixture
 * sets before a test body runs.
 */
#include "lib/constants/MicSettingConst.h"
#include "lib/model/CamModel.h"
#include "lib/model/MicModel.h"
#include "lib/utils/ClientConfig.h"
#include "support/LogCapture.h"
#include "support/SessionContext.h"
#include "support/media/FakeMediaDevices.h"

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;
using namespace vexa::test;
using platform::media::CameraPosition;

namespace {

class MicCamFixture : public testing::Test {
protected:
    MicCamFixture() {
        // The devices member can be mapped here because its initialiser has already run when the
        // constructor body starts. The mappings come before the getInstance calls, which resolve
        // the models from them.
        ctx.injector.mapValue<platform::media::IMediaDevices>(devices);
        ctx.injector.mapSingletonOf<IMicMode, MicModel>();
        ctx.injector.mapSingletonOf<ICamModel, CamModel>();
        mic = ctx.injector.getInstance<IMicMode>();
        cam = ctx.injector.getInstance<ICamModel>();
        ClientConfig::talvorCameraName = QStringLiteral("TalvorCam");
        CamModel::playerType = QStringLiteral("Desktop");
    }
    // playerType is static, so a value assigned by one test would otherwise outlive it and change
    // which camera the next test gets.
    ~MicCamFixture() override { CamModel::playerType = QStringLiteral("Desktop"); }

    SessionContext ctx;
    std::shared_ptr<FakeMediaDevices> devices = std::make_shared<FakeMediaDevices>();
    std::shared_ptr<IMicMode> mic;
    std::shared_ptr<ICamModel> cam;
};

TEST_F(MicCamFixture, TheEchoCancellingMicrophoneIsPreferredAndGetsTheFixedVoiceSetUp) {
    EXPECT_EQ(mic->getMic(), nullptr) << "no microphone yet";
    // A call without an index asks with -1. The plain lookup follows only because the enhanced one
    // found nothing, and the null result is not kept: the next call searches again.
    EXPECT_EQ(devices->requests, (QStringList{"enhanced:-1", "microphone:-1"})) << "enhanced first";
    devices->addMicrophone(QStringLiteral("Built-in"), true);
    devices->requests.clear();
    auto* got = mic->getMic();
    ASSERT_NE(got, nullptr) << "looked for again";
    EXPECT_TRUE(got->isEnhanced());
    EXPECT_EQ(devices->requests, QStringList{"enhanced:-1"});
    // No micSetting call comes between, so these values are in place by the time getMic returns.
    const auto s = got->settings();
    EXPECT_EQ(s.codec, QStringLiteral("Speex"));
    EXPECT_EQ(s.silenceLevel, 0);
    EXPECT_TRUE(s.enableVAD);
    EXPECT_EQ(s.framesPerPacket, 1);
    EXPECT_TRUE(s.useEchoSuppression);

    // A second enhanced device and another index would lead a real search elsewhere, so the same
    // pointer and an empty log together show that no search took place.
    devices->addMicrophone(QStringLiteral("Headset"), true);
    devices->requests.clear();
    EXPECT_EQ(mic->getMic(1), got) << "once found, the same microphone whatever the index";
    EXPECT_TRUE(devices->requests.isEmpty());
}

TEST_F(MicCamFixture, APlainMicrophoneIsTakenWhenThereIsNoEchoCancellingOne) {
    devices->addMicrophone(QStringLiteral("USB"), false);
    auto* got = mic->getMic(0);
    ASSERT_NE(got, nullptr);
    EXPECT_FALSE(got->isEnhanced());
    // The caller's index goes unchanged into both lookups.
    EXPECT_EQ(devices->requests, (QStringList{"enhanced:0", "microphone:0"}));
    EXPECT_EQ(got->settings().framesPerPacket, 1);
}

TEST_F(MicCamFixture, VoiceSettingsByKey) {
    // key is a reference, so whatever a row names has to outlive the table. The field text picks
    // the branch of read below.
    struct Case {
        const QString& key;
        QVariant value;
        const char* field;
        QVariant expected;
    };
    devices->addMicrophone(QStringLiteral("Built-in"), true);
    auto* m = mic->getMic();
    // Takes a new copy of the settings on each call, so it sees the latest micSetting. A name
    // without a branch, such as "mode", falls through to enhancedMode, so a new field needs its
    // branch before the last return.
    const auto read = [&](const char* field) -> QVariant {
        const auto s = m->settings();
        const QString f = QString::fromLatin1(field);
        if (f == u"gain") return s.gain;
        if (f == u"noise") return s.noiseSuppressionLevel;
        if (f == u"quality") return s.encodeQuality;
        if (f == u"echo") return s.useEchoSuppression;
        return s.enhancedMode;
    };
    // Fractions are cut toward zero: 80.7 gives 80, the text "65.9" gives 65 and -20.9 gives -20,
    // where rounding would give 81, 66 and -21. Text that is no number and an invalid variant both
    // count as 0.
    const Case cases[] = {
        {MicSettingConst::VOLUME, 80.7, "gain", 80},
        {MicSettingConst::VOLUME, QStringLiteral("65.9"), "gain", 65},
        {MicSettingConst::VOLUME, QStringLiteral("loud"), "gain", 0},
        {MicSettingConst::NOISE, -20.9, "noise", -20},
        {MicSettingConst::QUALITY, QStringLiteral("6"), "quality", 6},
        {MicSettingConst::QUALITY, QVariant(), "quality", 0},
        {MicSettingConst::ECHO, false, "echo", false},
        {MicSettingConst::ECHO, 1, "echo", true},
        {MicSettingConst::ENHANCEDMODE, QStringLiteral("headset"), "mode", QStringLiteral("headset")},
    };
    // The rows share one microphone and build on each other. Echo suppression starts out true, so
    // the false row and then the 1 row each make a visible change.
    for (const Case& c : cases) {
        mic->micSetting(c.key, c.value);
        EXPECT_EQ(read(c.field), c.expected)
            << c.key.toStdString() << "=" << c.value.toString().toStdString();
    }
    // The last volume row left the gain at 0 and the mode is "headset", so a 3 written to either
    // by the unknown key would show.
    const auto before = m->settings();
    mic->micSetting(QStringLiteral("mic.unknown"), 3);
    EXPECT_EQ(m->settings().gain, before.gain);
    EXPECT_EQ(m->settings().enhancedMode, before.enhancedMode);
}

TEST_F(MicCamFixture, NoSettingReachesAMicrophoneNotYetAcquiredAndEnhancedModeNeedsAnEnhancedOne) {
    auto* plain = devices->addMicrophone(QStringLiteral("USB"), false);
    LogCapture log;
    // The microphone is plugged in but getMic has not run yet. micSetting does not acquire one
    // itself, unlike the camera setters tested below.
    mic->micSetting(MicSettingConst::VOLUME, 10);
    EXPECT_EQ(log.indexOf(QStringLiteral("micSetting")), -1) << "ignored silently";
    EXPECT_EQ(plain->settingsChanges, 0);
    ASSERT_EQ(mic->getMic(), plain);
    mic->micSetting(MicSettingConst::ENHANCEDMODE, QStringLiteral("headset"));
    // The plain microphone keeps the mode it had, since "headset" is applied to enhanced ones
    // only.
    EXPECT_EQ(plain->settings().enhancedMode, QStringLiteral("fullDuplex"));
    // The same call that was dropped above now goes through and is logged, because getMic has
    // acquired the microphone in between.
    mic->micSetting(MicSettingConst::VOLUME, 10);
    EXPECT_NE(log.indexOf(QStringLiteral("micSetting: mic.gain=10")), -1);
}

TEST_F(MicCamFixture, TheDefaultCameraSkipsTheScreenShareCameraAndABackCameraOnTheDesktop) {
    struct Cam {
        const char* name;
        CameraPosition position;
    };
    struct Case {
        const char* name;
        std::vector<Cam> cameras;
        const char* playerType;
        int expected; // index, -1 for none
    };
    // Expected indexes follow the order in which the cameras are added. With Back at 0 and Front
    // at 1, the desktop passes over 0 and takes 1, while "Mobile" takes 0. A lone back camera on
    // the desktop gives none, so there is no fallback to a skipped camera. "TalvorCam" matches the
    // name set in the fixture.
    const Case cases[] = {
        {"no camera", {}, "Desktop", -1},
        {"only the screen-share camera", {{"TalvorCam", CameraPosition::Front}}, "Desktop", -1},
        {"screen-share camera first",
         {{"TalvorCam", CameraPosition::Front}, {"Front", CameraPosition::Front}},
         "Desktop",
         1},
        {"back camera first on the desktop",
         {{"Back", CameraPosition::Back}, {"Front", CameraPosition::Front}},
         "Desktop",
         1},
        {"a lone back camera on the desktop", {{"Back", CameraPosition::Back}}, "Desktop", -1},
        {"back camera elsewhere",
         {{"Back", CameraPosition::Back}, {"Front", CameraPosition::Front}},
         "Mobile",
         0},
        {"unknown facing", {{"Webcam", CameraPosition::Unknown}}, "Desktop", 0},
    };
    for (const Case& c : cases) {
        // A separate device list and injector for each row, because the model keeps a camera once
        // found and would carry it into the next row.
        FakeMediaDevices d;
        for (const Cam& k : c.cameras)
            d.addCamera(QString::fromLatin1(k.name), k.position);
        fw::Injector in;
        // The list lives on the stack, so the deleter does nothing. It is declared before the
        // injector and therefore outlives the pointer held there.
        in.mapValue<platform::media::IMediaDevices>(std::shared_ptr<FakeMediaDevices>(&d, [](auto*) {}));
        in.mapSingletonOf<ICamModel, CamModel>();
        CamModel::playerType = QString::fromLatin1(c.playerType);
        auto* got = in.getInstance<ICamModel>()->getCam();
        EXPECT_EQ(got ? got->index() : -1, c.expected) << c.name;
    }
}

TEST_F(MicCamFixture, CamerasAreKeptOnceFoundAndTheSettersActOnThem) {
    EXPECT_EQ(cam->getKeyFrameInterval(), -1) << "nothing acquired";
    EXPECT_EQ(cam->getCam(), nullptr);
    auto* front = devices->addCamera(QStringLiteral("Front"));
    EXPECT_EQ(cam->getKeyFrameInterval(), -1) << "never acquires";
    cam->setQuality(70);
    EXPECT_EQ(front->settings().quality, 70) << "the setter acquired the default camera";
    // Setting the quality through this setter leaves the bandwidth at 0.
    EXPECT_EQ(front->settings().bandwidth, 0);
    cam->setKeyFrameInterval(30);
    EXPECT_EQ(cam->getKeyFrameInterval(), 30);
    cam->setMode(320, 240, 15);
    EXPECT_EQ(front->settings().width, 320);
    devices->requests.clear();
    EXPECT_EQ(cam->getCam(), front);
    EXPECT_TRUE(devices->requests.isEmpty()) << "kept";

    // Camera names are index texts. No camera has index 5, and the miss does not stop later
    // lookups.
    EXPECT_EQ(cam->getCam(QStringLiteral("5")), nullptr);
    auto* second = devices->addCamera(QStringLiteral("Second"));
    EXPECT_EQ(cam->getCam(QStringLiteral("1")), second) << "an unknown name is looked up again";
    // The getter can read this camera now because the getCam call above has acquired it under that
    // name.
    EXPECT_EQ(cam->getKeyFrameInterval(QStringLiteral("1")), second->settings().keyFrameInterval);
}

} // namespace
