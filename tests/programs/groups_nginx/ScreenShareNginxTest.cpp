/*
 * Plays a shared screen over a real RTMP connection: ffmpeg publishes a test picture to nginx, and
 * a notice put on the event bus stands for the server's message. The mapped commands react to the
 * notice and to the connection's success, and the result comes back as UPDATE_SCREEN_SHARE events,
 * which the fixture collects in shown. The stream service is wrapped so that the test can count
 * connection attempts while the real one does the work. Switching the share off must remove the
 * stream but keep the connection.
 */
#include "app/controller/session/FMSNetConnectSuccessed4Mob.h"
#include "app/model/UIModel.h"
#include "lib/controller/system/ReSystemSyncScreenShareCommand.h"
#include "lib/controller/system/SyncScrrenShareCommand.h"
#include "lib/events/NetConnectEvent.h"
#include "lib/events/ScreenShareEvent.h"
#include "lib/events/StreamEvent.h"
#include "lib/events/packer/system/PackSystemEvent.h"
#include "lib/model/RoomSettingModel.h"
#include "lib/service/parse/system/PackSystemOut_11.h"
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

// Limit in milliseconds for each wait, not a fixed delay: a wait ends as soon as its condition
// holds.
constexpr int kWait = 15000;
const QString SCREEN_FMS = QStringLiteral("screenFMS");
// The name ffmpeg publishes under and the notice carries; it begins with the prefix SetUp puts
// into ClientConfig.
const QString SHARE = QStringLiteral("TalvorCam1001");

// The real connections, counting the connection attempts made through them.
class CountingStreamService final : public IStreamService {
public:
    explicit CountingStreamService(std::shared_ptr<IStreamService> real)
        : real_(std::move(real)) {}
    void disConnectAll() override { real_->disConnectAll(); }
    void connect(const QString& uri, const QString& name, std::function<void()> done) override {
        // Noted before the call is passed on, so an attempt counts even if it fails. Calls to
        // reTryConnect are passed on without being counted.
        attempts << name + u' ' + uri;
        real_->connect(uri, name, std::move(done));
    }
    void reTryConnect(const QString& name) override { real_->reTryConnect(name); }
    std::shared_ptr<platform::media::IMediaConnection> getNc(const QString& name) const override {
        return real_->getNc(name);
    }
    void distory(const QString& name) override { real_->distory(name); }
    bool hasConnected(const QString& name) const override { return real_->hasConnected(name); }

    QStringList attempts;

private:
    std::shared_ptr<IStreamService> real_;
};

class ScreenShareNginx : public testing::Test {
protected:
    void SetUp() override {
        // A missing ffmpeg skips the test, while an nginx that does not start fails it.
        if (!FfmpegTool::available()) GTEST_SKIP() << "ffmpeg is not installed";
        ASSERT_TRUE(nginx.start()) << nginx.error().toStdString();
        auto& in = s.ctx.injector;
        in.mapValue<platform::ITimerService>(timers);
        in.mapValue<platform::media::IMediaFactory>(
            std::make_shared<platform::media::RtmpMediaFactory>(*timers, s.devices.get()));
        // The real service is mapped under its own class so that it can be fetched and wrapped;
        // whoever asks for IStreamService then gets the counting wrapper.
        in.mapSingletonOf<StreamService, StreamService>();
        service = std::make_shared<CountingStreamService>(in.getInstance<StreamService>());
        in.mapValue<IStreamService>(service);
        in.mapSingletonOf<IRoomSettingModel, RoomSettingModel>();
        in.mapSingletonOf<app::IUIModel, app::UIModel>();
        auto& map = s.ctx.commands;
        map.mapEvent<ReSystemSyncScreenShareCommand, PackSystemEvent>(PackSystemEvent::SYNC_SCREEN_SHARE_ON);
        map.mapEvent<SyncScrrenShareCommand, ScreenShareEvent>(ScreenShareEvent::SYNC_SCREEN_SHARE);
        map.mapEvent<app::FMSNetConnectSuccessed4Mob, NetConnectEvent>(NetConnectEvent::SUCCESS);
        ClientConfig::talvorScreenShare = QStringLiteral("TalvorCam");
        s.meeting->screenShareFMS_url = nginx.uri();
        s.get<IRoomSettingModel>()->addRoomSetting(1, std::make_shared<RoomSettingVO>());
        s.addSelf({3001});
        // Each update is kept in order. An optional with a value means a share to show, an empty
        // one that the share is over.
        s.ctx.bus.addEventListener(StreamEvent::UPDATE_SCREEN_SHARE, [this](const fw::Event& e) {
            shown.push_back(static_cast<const StreamEvent&>(e).obj);
        });
    }
    // On and off travel as the same event type; only the flag inside tells them apart.
    void notice(bool on) {
        s.ctx.bus.dispatchEvent(PackSystemEvent(PackSystemEvent::SYNC_SCREEN_SHARE_ON,
                                                PackSystemOut_11{1, SHARE, on, 1280, 720}));
    }

    std::shared_ptr<platform::RealTimerService> timers = std::make_shared<platform::RealTimerService>();
    NginxRtmpServer nginx;
    MediaSession s;
    std::shared_ptr<CountingStreamService> service;
    std::vector<std::optional<StreamEvent::ScreenShare>> shown;
};

TEST_F(ScreenShareNginx, TheTeachersScreenIsPlayedAfterOneConnectionAndClosedWithTheConnectionKept) {
    // The teacher's screen, as ffmpeg publishes it under the share's name.
    FfmpegTool screen;
    // Published before the notice, so there is something to play. At 15 frames a second, "-g 15"
    // gives a key frame each second, so a player that joins late waits about a second for its
    // first picture.
    screen.start({"-re", "-f", "lavfi", "-i", "testsrc=size=640x360:rate=15", "-t", "30", "-c:v", "flv1",
                  "-g", "15", "-an", "-f", "flv", nginx.uri() + u'/' + SHARE});

    notice(true);
    // The attempt is already made when notice returns, but its outcome arrives only once events
    // are processed, so shown is still empty.
    EXPECT_EQ(service->attempts, QStringList({SCREEN_FMS + u' ' + nginx.uri()}));
    EXPECT_TRUE(shown.empty()) << "nothing is shown before the connection stands";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.empty(); }, kWait)) << nginx.log().toStdString();
    ASSERT_TRUE(shown.front().has_value());
    // The notice says 1280 x 720 and the picture is 640 x 360, yet 1024 x 768 is expected: the
    // reported size follows neither.
    EXPECT_EQ(shown.front()->screenWidth, 1024);
    EXPECT_EQ(shown.front()->screenHeight, 768);
    const auto stream = shown.front()->stream;
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream, s.get<IStreamModel>()->getStream(SHARE));

    // Where the video area will show it.
    QVideoSink sink;
    int frames = 0;
    QSize size;
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, [&](const QVideoFrame& f) {
        ++frames;
        size = f.size();
    });
    // The counter is connected before the sink is handed over, so the first frame is counted too.
    stream->live().setVideoSink(&sink);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames >= 5; }, kWait))
        << "frames " << frames << "\n"
        << screen.output().toStdString() << nginx.log().toStdString();
    EXPECT_EQ(size, QSize(640, 360));
    EXPECT_EQ(nginx.log().count(QStringLiteral("play: name='%1'").arg(SHARE)), 1);

    // Held to compare after the share ends: an equal pointer proves the same connection was kept,
    // not a new one made under the same name.
    const auto connection = service->getNc(SCREEN_FMS);
    notice(false);
    // Checked without a wait: the stream is removed and the empty update sent before notice
    // returns.
    EXPECT_EQ(s.get<IStreamModel>()->getStream(SHARE), nullptr);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FALSE(shown.back().has_value());
    EXPECT_TRUE(service->hasConnected(SCREEN_FMS));
    EXPECT_EQ(service->getNc(SCREEN_FMS), connection);
    EXPECT_EQ(service->attempts.size(), 1);
    // The connection outlives the share, so the test closes it itself.
    service->disConnectAll();
}

} // namespace
