/*
 * Checks that a teacher who is already publishing to nginx gets played once the session starts its
 * main teacher. Two ffmpeg processes publish voice and pictures under the teacher's ids, the
 * service connects twice, and the INIT event sets off the mapped commands that open the streams.
 * The test then follows the media to a video sink and a recording output, and closes both streams
 * by events. The order matters: connections first, then the users, then INIT.
 */
#include "lib/controller/media/CloseUserAudioCommand.h"
#include "lib/controller/media/CloseUserVideoCommand.h"
#include "lib/controller/media/InitLeaderCommand.h"
#include "lib/controller/media/OpenUserAudioCommand.h"
#include "lib/controller/media/OpenUserVideoCommand.h"
#include "lib/events/MaintTeacherEvent.h"
#include "lib/events/UserAudioEvent.h"
#include "lib/events/UserVideoEvent.h"
#include "lib/service/stream/StreamService.h"
#include "platform/RealTimerService.h"
#include "platform/media/RtmpMediaFactory.h"
#include "support/media/FfmpegTool.h"
#include "support/media/NginxRtmpServer.h"

#include "lib/controller/media/MediaSessionFixture.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QVideoSink>

using namespace vexa;
using namespace vexa::lib;
using namespace vexa::test;

namespace {

constexpr int kWait = 15000;

// The session's models with the real connections and live streams in place of the fakes.
class MainTeacherNginx : public testing::Test {
protected:
    void SetUp() override {
        if (!FfmpegTool::available()) GTEST_SKIP() << "ffmpeg is not installed";
        ASSERT_TRUE(nginx.start()) << nginx.error().toStdString();
        // Maps the real timers, factory and service into the session's injector before the test
        // first asks for the service.
        auto& in = s.ctx.injector;
        in.mapValue<platform::ITimerService>(timers);
        in.mapValue<platform::media::IMediaFactory>(
            std::make_shared<platform::media::RtmpMediaFactory>(*timers, s.devices.get()));
        in.mapSingletonOf<IStreamService, StreamService>();
        auto& map = s.ctx.commands;
        // Opening and closing run through events, so the commands must be mapped before INIT is
        // dispatched.
        map.mapEvent<OpenUserAudioCommand, UserAudioEvent>(UserAudioEvent::OPEN);
        map.mapEvent<CloseUserAudioCommand, UserAudioEvent>(UserAudioEvent::CLOSE);
        map.mapEvent<OpenUserVideoCommand, UserVideoEvent>(UserVideoEvent::OPEN);
        map.mapEvent<CloseUserVideoCommand, UserVideoEvent>(UserVideoEvent::CLOSE);
        map.mapEvent<InitLeaderCommand>(MaintTeacherEvent::INIT);
    }

    std::shared_ptr<platform::RealTimerService> timers = std::make_shared<platform::RealTimerService>();
    NginxRtmpServer nginx;
    // Declared last and so destroyed first, while the timers and the server still exist.
    MediaSession s;
};

TEST_F(MainTeacherNginx, TheTeachersPublishedStreamsArePlayedAndItsVoiceReachesTheSink) {
    const QString audioId = MediaSession::audioId(7);
    const QString videoId = MediaSession::videoId(7);
    // The teacher's client, as ffmpeg: Speex voice and Sorenson pictures under the teacher's ids.
    FfmpegTool voice, camera;
    voice.start({"-re", "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=16000", "-t", "30", "-c:a",
                 "libspeex", "-ar", "16000", "-ac", "1", "-f", "flv", nginx.uri() + "/" + audioId});
    // A second process, because pictures and voice are separate streams with separate ids. It
    // carries no audio, so the sound measured below can come only from the voice stream.
    camera.start({"-re", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=15", "-t", "30", "-c:v", "flv", "-g",
                  "15", "-an", "-f", "flv", nginx.uri() + "/" + videoId});

    auto service = s.get<IStreamService>();
    service->connect(nginx.uri(), QStringLiteral("audioFMS"));
    service->connect(nginx.uri(), QStringLiteral("videoFMS"));
    // INIT is dispatched only after both connections are up, and the streams are looked up
    // directly after it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return service->hasConnected(QStringLiteral("audioFMS")) &&
                   service->hasConnected(QStringLiteral("videoFMS"));
        },
        kWait));

    s.addSelf({5});
    s.addTeacher(7);
    // Dispatching runs the commands before it returns, which is why the streams can be fetched on
    // the next lines without turning the event loop.
    s.ctx.bus.dispatchEvent(MaintTeacherEvent(MaintTeacherEvent::INIT));

    auto streams = s.get<IStreamModel>();
    const auto video = streams->getStream(videoId);
    const auto audio = streams->getStream(audioId);
    ASSERT_NE(video, nullptr);
    ASSERT_NE(audio, nullptr);
    QVideoSink sink;
    int frames = 0;
    QSize shown;
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, [&](const QVideoFrame& f) {
        ++frames;
        shown = f.size();
    });
    video->live().setVideoSink(&sink);

    // One second of voice at 16 kHz and five pictures. ffmpeg's output is added to the message
    // because a publisher that failed to start would look the same from here.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return frames >= 5 && audio->live().info().audioSamplesDecoded >= 16000; }, kWait))
        << "frames " << frames << ", samples " << audio->live().info().audioSamplesDecoded << "\n"
        << voice.output().toStdString() << camera.output().toStdString();
    EXPECT_EQ(shown, QSize(320, 240));
    ASSERT_FALSE(s.devices->outputs.isEmpty());
    // More than one output may have been created, so the test picks one that received sound; if
    // several did, the last one wins.
    RecordingAudioOutput* sinkOut = nullptr;
    for (auto* out : std::as_const(s.devices->outputs))
        if (out->frames() > 0) sinkOut = out;
    ASSERT_NE(sinkOut, nullptr);
    // The voice stream's own rate, which shows that the sound was not resampled on its way to the
    // output.
    EXPECT_EQ(sinkOut->sampleRate(), 16000);
    EXPECT_GT(sinkOut->rms(1600), 0.05) << "the teacher is heard";

    // The teacher leaves the room: both streams go.
    s.ctx.bus.dispatchEvent(UserVideoEvent(UserVideoEvent::CLOSE, 7));
    // The two streams are closed by separate events for the same user, and both must be gone from
    // the model as soon as dispatching returns.
    s.ctx.bus.dispatchEvent(UserAudioEvent(UserAudioEvent::CLOSE, 7));
    EXPECT_EQ(streams->getStream(videoId), nullptr);
    EXPECT_EQ(streams->getStream(audioId), nullptr);
    service->disConnectAll();
}

} // namespace
