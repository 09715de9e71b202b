/*
 * Drives the stream service and stream model over real RTMP connections to nginx, with ffmpeg
 * acting as the teacher who publishes and as the listener who reads the own voice back. SetUp maps
 * real timers and the RTMP factory, but fake devices, into the injector and then fetches the
 * service and the model. The test brings up an audio and a video connection, publishes the
 * microphone on one and plays the teacher on the other, matching streams by id. Disconnecting at
 * the end must remove both streams without announcing anything.
 */
#include "lib/constants/StreamConst.h"
#include "lib/events/NetConnectEvent.h"
#include "lib/model/MicModel.h"
#include "lib/model/Stream.h"
#include "lib/model/StreamModel.h"
#include "lib/service/stream/StreamService.h"
#include "lib/utils/StreamUtil.h"
#include "platform/RealTimerService.h"
#include "platform/media/ILiveStream.h"
#include "platform/media/RtmpMediaFactory.h"
#include "support/SessionContext.h"
#include "support/Spin.h"
#include "support/media/FakeMediaDevices.h"
#include "support/media/FfmpegTool.h"
#include "support/media/NginxRtmpServer.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVideoSink>

using namespace vexa;
using namespace vexa::lib;
using namespace vexa::test;

namespace {

constexpr int kWait = 15000;

// The classroom's own media objects on the real transport, with tone microphones and recording
// outputs standing in for the devices.
class StreamServiceNginx : public testing::Test {
protected:
    // The instances are fetched last, once the mappings they may draw on are in place. The factory
    // gets a plain reference and pointer, so the fixture's own shared pointers have to keep timers
    // and devices alive.
    void SetUp() override {
        if (!FfmpegTool::available()) GTEST_SKIP() << "ffmpeg is not installed";
        ASSERT_TRUE(nginx.start()) << nginx.error().toStdString();
        injector.mapValue<platform::ITimerService>(timers);
        injector.mapValue<platform::media::IMediaDevices>(devices);
        injector.mapValue<platform::media::IMediaFactory>(
            std::make_shared<platform::media::RtmpMediaFactory>(*timers, devices.get()));
        injector.mapSingletonOf<IStreamService, StreamService>();
        injector.mapSingletonOf<IStreamModel, StreamModel>();
        injector.mapSingletonOf<IMicMode, MicModel>();
        service = injector.getInstance<IStreamService>();
        model = injector.getInstance<IStreamModel>();
    }
    // With the meeting values fixed, an id depends only on user and kind, so ffmpeg and the client
    // arrive at the same stream name independently.
    QString streamId(int userId, const QString& kind) const {
        return StreamUtil::getStreamId(QStringLiteral("1700000000000"), QStringLiteral("2001"), userId, kind);
    }

    fw::EventDispatcher bus;
    // Takes the address of the bus, so the bus must be declared before it.
    fw::Injector injector{&bus};
    std::shared_ptr<platform::RealTimerService> timers = std::make_shared<platform::RealTimerService>();
    std::shared_ptr<FakeMediaDevices> devices = std::make_shared<FakeMediaDevices>();
    NginxRtmpServer nginx;
    QTemporaryDir dir;
    std::shared_ptr<IStreamService> service;
    std::shared_ptr<IStreamModel> model;
    // Records only these two kinds of event, so the empty check at the end of the test speaks of
    // connection notices alone.
    EventRecorder events{bus, {NetConnectEvent::SUCCESS, NetConnectEvent::ERROR}};
};

TEST_F(StreamServiceNginx, BothConnectionsComeUpAndStreamsArePublishedAndPlayedByTheirIds) {
    const QString teacherId = streamId(5, Stream::VIDEO);
    FfmpegTool teacher;
    // Sound and pictures go out as one stream under the teacher's video id, which is why the
    // single video stream played below also yields audio samples.
    teacher.start({"-re",
                   "-f",
                   "lavfi",
                   "-i",
                   "sine=frequency=440:sample_rate=44100",
                   "-f",
                   "lavfi",
                   "-i",
                   "testsrc=size=320x240:rate=15",
                   "-t",
                   "30",
                   "-c:v",
                   "libx264",
                   "-preset",
                   "ultrafast",
                   "-tune",
                   "zerolatency",
                   "-g",
                   "15",
                   "-c:a",
                   "aac",
                   "-f",
                   "flv",
                   nginx.uri() + "/" + teacherId});

    // Both names lead to the same server address, yet each gets its own connection and its own
    // success event.
    service->connect(nginx.uri(), StreamConst::audioFMS);
    service->connect(nginx.uri(), StreamConst::videoFMS);
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.count(NetConnectEvent::SUCCESS) == 2; }, kWait));
    EXPECT_EQ(events.count(NetConnectEvent::ERROR), 0);
    EXPECT_TRUE(service->hasConnected(StreamConst::audioFMS));
    EXPECT_TRUE(service->hasConnected(StreamConst::videoFMS));

    // The own microphone, published under the own audio id on "audioFMS".
    devices->addMicrophone(QStringLiteral("Tone"));
    // Asked for only after the device was added, so that there is a microphone to choose.
    auto* mic = injector.getInstance<IMicMode>()->getMic();
    ASSERT_NE(mic, nullptr);
    const QString ownId = streamId(7, Stream::AUDIO);
    model->openStream(service->getNc(StreamConst::audioFMS),
                      StreamUtil::newStreamSettingVO(ownId, Stream::AUDIO, Stream::PUBLISH));
    // The stream has to be opened under this id before a microphone can be attached to it.
    ASSERT_NE(model->attachAudio(ownId, mic), nullptr);
    EXPECT_EQ(model->getStream(ownId)->workingOn, QStringLiteral("audio_publish"));

    // The teacher's camera, played by its id on "videoFMS".
    model->openStream(service->getNc(StreamConst::videoFMS),
                      StreamUtil::newStreamSettingVO(teacherId, Stream::VIDEO, Stream::PLAY));
    auto played = model->getStream(teacherId);
    ASSERT_NE(played, nullptr);
    QVideoSink sink;
    int frames = 0;
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, [&](const QVideoFrame&) { ++frames; });
    // The picture count starts here, once the stream is already playing; five further pictures are
    // enough.
    played->live().setVideoSink(&sink);

    QTimer pump;
    // The cast relies on the fake devices handing out tone microphones.
    QObject::connect(&pump, &QTimer::timeout, [&] { static_cast<ToneMicrophone*>(mic)->pump(100); });
    pump.start(10);
    FfmpegTool reader;
    const QString flv = dir.filePath("own.flv");
    reader.start({"-rw_timeout", "10000000", "-i", nginx.uri() + "/" + ownId, "-t", "2", "-c", "copy", flv});
    // Three things must come together: five pictures, more than half a second of the teacher's
    // sound at 44.1 kHz, and a reader that has finished its two seconds. The pump has to run
    // throughout, as the reader lives on the own voice.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return frames >= 5 && played->live().info().audioSamplesDecoded > 22050 && !reader.running(); },
        kWait))
        << "frames " << frames << ", samples " << played->live().info().audioSamplesDecoded << "\n"
        << teacher.output().toStdString() << reader.output().toStdString();
    pump.stop();
    ASSERT_TRUE(reader.finish()) << reader.output().toStdString();
    EXPECT_EQ(FfmpegTool::probe(flv, "a").value("codec_name"), "speex") << "the own voice is on the server";
    ASSERT_FALSE(devices->outputs.isEmpty());
    EXPECT_GT(devices->outputs.last()->rms(4410), 0.05) << "the teacher is heard";

    // Leaving: the streams go with their connections and nothing is announced.
    events.clear();
    service->disConnectAll();
    EXPECT_EQ(model->getStream(teacherId), nullptr);
    EXPECT_EQ(model->getStream(ownId), nullptr);
    // Removing the stream must also take its listener off the microphone; otherwise capture would
    // go on for nobody.
    EXPECT_EQ(static_cast<ToneMicrophone*>(mic)->listenerCount(), 0)
        << "the microphone is no longer captured";
    // Lets events that are still queued arrive before the list is checked for being empty.
    drainEvents();
    EXPECT_TRUE(events.events.empty());
}

} // namespace
