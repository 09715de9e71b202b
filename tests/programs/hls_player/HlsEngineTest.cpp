// The player model on Qt's media player, playing an HLS file from the loopback HTTP server.
#include "HlsFiles.h"

#include "lib/events/MediaStreamEvent.h"
#include "lib/events/NetStreamEvent.h"
#include "lib/media/SoundManager.h"
#include "lib/model/HLSModel.h"
#include "platform/media/QtHlsEngine.h"
#include "support/LogCapture.h"
#include "support/SessionContext.h"
#include "support/Spin.h"

#include <QVideoFrame>
#include <QVideoSink>
#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;
using test::spinUntil;

namespace {

// Joins the real engine to the player model and records the model's notices; each test gets
// freshly made HLS files and its own HTTP server.
class HlsEngine : public testing::Test {
protected:
    void SetUp() override {
        if (!files.make()) GTEST_SKIP() << "the ffmpeg tool cannot make HLS here";
        // The folder must end with "/", because the file names are appended to it as they are.
        files.serve(http, QStringLiteral("/vod/lesson/"));
        ctx.injector.mapFactory<platform::media::IHlsEngine>([](fw::Injector&) {
            return std::make_shared<platform::media::QtHlsEngine>(SoundManager::getInstance().globalSound());
        });
        ctx.injector.mapSingletonOf<IMediaStreamModel, HLSModel>();
        player = ctx.injector.getInstance<IMediaStreamModel>();
    }
    // Gives -1 until the first TIME notice, so a wait for a time of 1.0 or more cannot pass early.
    double lastTime() const {
        const auto* t = heard.last<MediaStreamEvent>(MediaStreamEvent::TIME);
        return t ? t->time : -1;
    }

    test::HlsFiles files;
    test::HttpTestServer http;
    test::SessionContext ctx;
    // Declared after ctx because it listens on ctx.bus from its construction; only the listed
    // types are recorded, in the order they come.
    test::EventRecorder heard{ctx.bus,
                              {NetStreamEvent::DURATION, MediaStreamEvent::LOADED, MediaStreamEvent::TIME,
                               MediaStreamEvent::END, MediaStreamEvent::ERROR}};
    std::shared_ptr<IMediaStreamModel> player;
};

TEST_F(HlsEngine, LoadsPlaysPausesSeeksAndEndsWithTheNoticesOfThePlayer) {
    test::LogCapture log;
    player->load(http.url("/vod/lesson/playlist.m3u8"), nullptr, QStringLiteral("77"));
    // The id is set as soon as load returns, while LOADED has to be waited for.
    EXPECT_EQ(player->id(), QStringLiteral("77"));
    ASSERT_TRUE(spinUntil([&] { return heard.count(MediaStreamEvent::LOADED) == 1; }))
        << heard.types().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(http.hits(QStringLiteral("/vod/lesson/playlist.m3u8")), 1);

    // The duration comes first, then the stream with its picture size.
    ASSERT_GE(heard.types().size(), 2);
    EXPECT_EQ(heard.types().mid(0, 2), (QStringList{NetStreamEvent::DURATION, MediaStreamEvent::LOADED}));
    // Four seconds is the default length HlsFiles::make gives the clip.
    EXPECT_NEAR(heard.last<NetStreamEvent>(NetStreamEvent::DURATION)->duration, 4.0, 0.1);
    const auto* loaded = heard.last<MediaStreamEvent>(MediaStreamEvent::LOADED);
    EXPECT_EQ(loaded->info.value(QStringLiteral("width")).toInt(), 320);
    EXPECT_EQ(loaded->info.value(QStringLiteral("height")).toInt(), 240);
    // The any_cast needs exactly a QVideoSink*; another type inside would throw.
    auto* sink = std::any_cast<QVideoSink*>(loaded->value);
    ASSERT_NE(sink, nullptr);

    // Playing: pictures reach the sink and the time goes on.
    int frames = 0;
    QSize frameSize;
    QObject::connect(sink, &QVideoSink::videoFrameChanged, sink, [&](const QVideoFrame& f) {
        ++frames;
        frameSize = f.size();
    });
    // Ten frames are 0.4 s at 25 a second, so both the clock and the pictures must have moved.
    ASSERT_TRUE(spinUntil([&] { return lastTime() >= 1.0 && frames >= 10; }));
    EXPECT_EQ(frameSize, QSize(320, 240));

    player->pause();
    // The recorder does not listen for a pause, so the model's log line tells when it has taken
    // effect.
    ASSERT_TRUE(spinUntil([&] { return log.indexOf(QStringLiteral("HLSModel state PAUSED")) >= 0; }));
    const double pausedAt = player->currentTime();
    // Below the seek target, so reaching 3.0 next is owed to the seek and not to playing on.
    EXPECT_LT(pausedAt, 3.0);

    player->seek(3.0);
    ASSERT_TRUE(spinUntil([&] { return std::abs(player->currentTime() - 3.0) < 0.3; }));
    player->resume();
    ASSERT_TRUE(spinUntil([&] { return heard.count(MediaStreamEvent::END) >= 1; }));
    // With the clip 4 s long, this shows that it played on from 3.0 before it ended.
    EXPECT_GE(lastTime(), 3.5);
    EXPECT_EQ(heard.count(MediaStreamEvent::ERROR), 0);

    player->close();
    EXPECT_EQ(player->id(), QString());
}

TEST_F(HlsEngine, AMissingPlaylistIsOneErrorAndThePlayerLoadsTheNextFile) {
    player->load(http.url("/vod/missing/playlist.m3u8"), nullptr, QStringLiteral("5"));
    ASSERT_TRUE(spinUntil([&] { return heard.count(MediaStreamEvent::ERROR) >= 1; }));
    // Lets events still queued arrive, so that a second error would be counted.
    test::drainEvents();
    EXPECT_EQ(heard.count(MediaStreamEvent::ERROR), 1);
    EXPECT_EQ(heard.count(MediaStreamEvent::LOADED), 0);

    // The same player is used again: LOADED goes from 0 to 1, so the failed load did not block the
    // next.
    player->load(http.url("/vod/lesson/playlist.m3u8"), nullptr, QStringLiteral("6"));
    ASSERT_TRUE(spinUntil([&] { return heard.count(MediaStreamEvent::LOADED) == 1; }));
    player->close();
}

} // namespace
