/*
 * Follows the own participant's voice through a withdrawn and a renewed speak right, and then
 * through a change of voice settings. Server messages are simulated by dispatching their events on
 * the session's bus, where the mapped commands act on them, while the microphone is really
 * published to nginx. After each step the test looks at the stream model and then has ffmpeg read
 * the own audio id from the server. A timer pumps the tone for the whole test, so a silent server
 * means that the client stopped publishing.
 */
#include "app/controller/system/ReSystemModifyVoiceSetting4Mob.h"
#include "app/controller/user/ReUserSyncAudio4Mob.h"
#include "app/controller/user/ReUserSyncAuth4Mob.h"
#include "lib/constants/StreamConst.h"
#include "lib/controller/media/CloseUserAudioCommand.h"
#include "lib/controller/media/OpenUserAudioCommand.h"
#include "lib/events/UserAudioEvent.h"
#include "lib/events/packer/system/PackSystemGetVoiceSettingEvent.h"
#include "lib/events/packer/user/PackUserSynAudioEvent.h"
#include "lib/events/packer/user/PackUserSynAuthEvent.h"
#include "lib/model/IMicMode.h"
#include "lib/service/stream/StreamService.h"
#include "platform/RealTimerService.h"
#include "platform/media/RtmpMediaFactory.h"
#include "support/media/FfmpegTool.h"
#include "support/media/NginxRtmpServer.h"
#include "support/media/ToneMicrophone.h"

#include "lib/controller/media/MediaSessionFixture.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;
using namespace vexa::test;

namespace {

constexpr int kWait = 15000;

// The own participant's speak right and voice setting from the server, with the microphone
// published to nginx on the real transport.
class OwnSpeakRightNginx : public testing::Test {
protected:
    void SetUp() override {
        if (!FfmpegTool::available()) GTEST_SKIP() << "ffmpeg is not installed";
        ASSERT_TRUE(nginx.start()) << nginx.error().toStdString();
        auto& in = s.ctx.injector;
        in.mapValue<platform::ITimerService>(timers);
        in.mapValue<platform::media::IMediaFactory>(
            std::make_shared<platform::media::RtmpMediaFactory>(*timers, s.devices.get()));
        in.mapSingletonOf<IStreamService, StreamService>();
        auto& map = s.ctx.commands;
        // Two layers of commands are mapped: those that open and close the audio stream, and those
        // that react to the server's messages about rights, speaking and voice settings.
        map.mapEvent<OpenUserAudioCommand, UserAudioEvent>(UserAudioEvent::OPEN);
        map.mapEvent<CloseUserAudioCommand, UserAudioEvent>(UserAudioEvent::CLOSE);
        map.mapEvent<app::ReUserSyncAuth4Mob, PackUserSynAuthEvent>(PackUserSynAuthEvent::PACK_USER_SYN_AUTH);
        map.mapEvent<app::ReUserSyncAudio4Mob, PackUserSynAudioEvent>(
            PackUserSynAudioEvent::PACK_USER_SYN_AUDIO);
        map.mapEvent<app::ReSystemModifyVoiceSetting4Mob, PackSystemGetVoiceSettingEvent>(
            PackSystemGetVoiceSettingEvent::PACK_SYSTEM_GET_VOICE_SETTING);
        s.devices->addMicrophone(QStringLiteral("Tone"));
        // The microphone the session takes (the echo-cancelling variant when there is one).
        tone = static_cast<ToneMicrophone*>(s.get<IMicMode>()->getMic());
        ASSERT_NE(tone, nullptr);
        // Runs from here to TearDown, not just during a read, so the tone keeps coming whether or
        // not a stream is listening.
        QObject::connect(&pump, &QTimer::timeout, [this] { tone->pump(100); });
        pump.start(10);
    }
    // gtest calls this even when SetUp skipped or failed early, when the service may not be mapped
    // yet, hence the question to the injector first.
    void TearDown() override {
        pump.stop();
        if (auto service = s.ctx.injector.hasMapping<IStreamService>() ? s.get<IStreamService>() : nullptr)
            service->disConnectAll();
    }
    // Reads the own voice from nginx for a second; false when nothing is published under its id.
    bool onTheServer(const QString& name) {
        FfmpegTool reader;
        const QString flv = dir.filePath(name + ".flv");
        // The name chooses only the file, while the stream is always the one of user 5; a
        // different name per call keeps the recordings apart. When nothing is published, ffmpeg
        // gives up after 4 s without data, well within kWait.
        reader.start({"-rw_timeout", "4000000", "-i", nginx.uri() + "/" + MediaSession::audioId(5), "-t", "1",
                      "-c", "copy", flv});
        // The client's transport runs on this loop: keep it turning while ffmpeg reads.
        QTest::qWaitFor([&] { return !reader.running(); }, kWait);
        const bool read = reader.finish(kWait);
        lastOutput = reader.output();
        // Both halves are needed: ffmpeg must have ended successfully, and the file must hold
        // Speex audio.
        return read && FfmpegTool::probe(flv, "a").value("codec_name") == "speex";
    }

    std::shared_ptr<platform::RealTimerService> timers = std::make_shared<platform::RealTimerService>();
    NginxRtmpServer nginx;
    MediaSession s;
    ToneMicrophone* tone = nullptr;
    QTimer pump;
    QTemporaryDir dir;
    // ffmpeg's text from the latest read, kept so that a failed check can show it.
    QString lastOutput;
};

} // namespace

TEST_F(OwnSpeakRightNginx, AWithdrawnSpeakRightEndsThePublishedVoiceAndAGrantWithSpeakingPublishesAgain) {
    auto service = s.get<IStreamService>();
    service->connect(nginx.uri(), StreamConst::audioFMS);
    // The audio connection has to be up before the stream is opened on it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return service->hasConnected(StreamConst::audioFMS); }, kWait));
    s.addSelf({5, UserRoleType::MEMBER, 1, UserAuthType::SPEAK, true});
    s.loggedIn();
    s.ctx.bus.dispatchEvent(UserAudioEvent(UserAudioEvent::OPEN, 5));
    ASSERT_NE(s.get<IStreamModel>()->getStream(MediaSession::audioId(5)), nullptr);
    // Establishes that the voice can be heard to begin with; without this, its absence after the
    // withdrawal would prove nothing.
    ASSERT_TRUE(onTheServer("before")) << lastOutput.toStdString();

    // Same user and same right as in the grant further down; only the last argument differs, false
    // to withdraw and true to give back.
    s.ctx.bus.dispatchEvent(PackUserSynAuthEvent(PackUserSynAuthEvent::PACK_USER_SYN_AUTH, 5, 2, false));
    EXPECT_EQ(s.get<IStreamModel>()->getStream(MediaSession::audioId(5)), nullptr);
    // Checked apart from the model, since a stream could vanish there while the microphone still
    // fed a listener.
    EXPECT_EQ(tone->listenerCount(), 0) << "the microphone is no longer captured";
    EXPECT_FALSE(onTheServer("withdrawn")) << "the participant is no longer heard";

    // The grant is followed by a message that the user is speaking, and the stream is looked for
    // only after both.
    s.ctx.bus.dispatchEvent(PackUserSynAuthEvent(PackUserSynAuthEvent::PACK_USER_SYN_AUTH, 5, 2, true));
    auto speaking = std::make_shared<UserVO>();
    speaking->userId = 5;
    speaking->isSpeakOn = true;
    s.ctx.bus.dispatchEvent(PackUserSynAudioEvent(PackUserSynAudioEvent::PACK_USER_SYN_AUDIO, speaking));
    ASSERT_NE(s.get<IStreamModel>()->getStream(MediaSession::audioId(5)), nullptr);
    EXPECT_TRUE(onTheServer("granted"));

    // A voice setting for the own user reaches the microphone that is publishing.
    PackSystemOut_13 notice;
    notice.userId = 5;
    notice.volume = 60;
    notice.encodeQuality = 3;
    notice.noiseSuppressionLevel = -12;
    notice.videoQuality = 50;
    s.ctx.bus.dispatchEvent(PackSystemGetVoiceSettingEvent(
        PackSystemGetVoiceSettingEvent::PACK_SYSTEM_GET_VOICE_SETTING, notice));
    // Read from the microphone itself, not from a model. The notice's volume of 60 has to appear
    // as its gain of 60, while encode quality 3 and noise suppression -12 keep their names.
    const auto settings = tone->settings();
    EXPECT_EQ(settings.encodeQuality, 3);
    EXPECT_EQ(settings.gain, 60);
    EXPECT_EQ(settings.noiseSuppressionLevel, -12);
    EXPECT_TRUE(onTheServer("requality")) << "still published after the change";
}
