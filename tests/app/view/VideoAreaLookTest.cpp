#include "app/view/LoadingView.h"
#include "app/view/MainRoomView.h"
#include "app/view/VideoSurface.h"
#include "app/view/VideoView.h"
#include "support/ClientHarness.h"
#include "support/LoginFakes.h"

#include <QFile>
#include <QVideoFrame>
#include <QVideoSink>
#include <gtest/gtest.h>

using namespace vexa;

namespace {

// The media plugins this process has loaded, from its own memory map.
QStringList mediaPlugins() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return {QStringLiteral("no memory map")};
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if ((path.contains(QStringLiteral("/plugins/multimedia/")) ||
             path.contains(QStringLiteral("libgst"))) &&
            !found.contains(path))
            found << path;
    }
    return found;
}

// The room screen with its video area drawn loads no media plugin: that happens when the first
// stream is played into the area, as its first sink is made.
TEST(VideoAreaLoad, TheMediaPluginsLoadAtTheFirstPlayedStreamNotWithTheArea) {
    test::LoginFakes fakes;
    test::ClientHarness client(fakes.overrides(), true);
    client.window.show();
    client.start();
    auto* room = client.findView<app::MainRoomView>();
    ASSERT_NE(room, nullptr);
    ASSERT_NE(room->video(), nullptr);
    client.grab();
    EXPECT_EQ(mediaPlugins(), QStringList()) << "loaded with the video area";

    room->video()->cameraSurface()->sink();
    EXPECT_NE(mediaPlugins(), QStringList()) << "a sink loads the media plugins";
}

// A shared video file lies black-framed in the area: the whole area is black and the picture is
// fitted and centred in it, a 640 x 480 movie in a 720 x 405 area at 540 x 405 from x 90.
TEST(VideoAreaLook, TheMediaVideoIsFittedAndCentredOnABlackArea) {
    test::LoginFakes fakes;
    test::ClientHarness client(fakes.overrides(), true);
    client.window.resize(720, 600);
    client.window.show();
    client.start();
    auto* cover = client.findView<app::LoadingView>();
    client.root->removeView(cover);
    delete cover;
    auto* area = client.findView<app::MainRoomView>()->video();
    QQuickItem host(client.window.contentItem());
    host.setZ(1000);
    host.setSize(QSizeF(720, 405));
    QObject::disconnect(area->parentItem(), nullptr, area, nullptr);
    area->setParentItem(&host);
    area->setPosition({0, 0});
    area->setSize(host.size());

    QVideoSink player;
    area->showMediaVideo(&player, {{QStringLiteral("width"), 640}, {QStringLiteral("height"), 480}});
    QVideoFrame frame(QVideoFrameFormat(QSize(640, 480), QVideoFrameFormat::Format_BGRX8888));
    ASSERT_TRUE(frame.map(QVideoFrame::WriteOnly));
    for (int y = 0; y < 480; ++y) {
        auto* row = reinterpret_cast<quint32*>(frame.bits(0) + y * frame.bytesPerLine(0));
        for (int x = 0; x < 640; ++x)
            row[x] = 0xFF20C040; // green
    }
    frame.unmap();
    player.setVideoFrame(frame);
    const QImage shot = client.grab();
    shot.save(QStringLiteral(VEXA_BUILD_DIR "/video-area-media.png"));
    const auto rgb = [&](int x, int y) { return shot.pixel(x, y) & 0xffffff; };
    for (int y : {3, 200, 401}) {
        EXPECT_EQ(rgb(45, y), 0x000000u) << "the frame left of the picture, y " << y;
        EXPECT_EQ(rgb(675, y), 0x000000u) << "the frame right of the picture, y " << y;
        EXPECT_EQ(rgb(92, y), 0x20C040u) << y;
        EXPECT_EQ(rgb(627, y), 0x20C040u) << y;
    }
    EXPECT_NE(rgb(87, 200), 0x20C040u);
    EXPECT_NE(rgb(632, 200), 0x20C040u);
    area->removeMediaVideo();
    const QImage after = client.grab();
    EXPECT_NE(after.pixel(360, 200) & 0xffffff, 0x000000u) << "the room background again";
    EXPECT_NE(after.pixel(360, 200) & 0xffffff, 0x20C040u);
}

} // namespace
