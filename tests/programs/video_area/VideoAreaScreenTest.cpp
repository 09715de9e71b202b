// The teacher on screen: the real client joins the scripted class, plays the teacher's camera from
// nginx and draws it in the video area; with the camera gone, teacher-camera mode shows the head.
#include "app/model/IUIModel.h"
#include "app/view/MainRoomView.h"
#include "app/view/VideoSurface.h"
#include "app/view/VideoView.h"
#include "lib/events/MainViewEvent.h"
#include "lib/events/UserVideoEvent.h"
#include "lib/events/VideoViewEvent.h"
#include "lib/utils/StreamUtil.h"
#include "platform/Invocation.h"
#include "platform/loader/AssetLocator.h"
#include "support/ClassLink.h"
#include "support/LoginFakes.h"
#include "support/NoOutsideNetwork.h"
#include "support/Spin.h"
#include "support/classroom/ScriptedClassroomServer.h"
#include "support/http/HttpTestServer.h"
#include "support/media/FfmpegTool.h"
#include "support/media/NginxRtmpServer.h"
#include "support/media/TeacherCameraClass.h"

#include <QDateTime>
#include <QDir>
#include <QQuickItemGrabResult>
#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::test;

namespace {

constexpr int TEACHER_ID = TeacherCameraClass::TEACHER_ID;

// Pixels that differ between two grabs inside a rectangle.
int changedPixels(const QImage& a, const QImage& b, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); y += 2)
        for (int x = r.left(); x <= r.right(); x += 2)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}
// Pixels of a rectangle that are not the colour.
int otherThan(const QImage& img, const QRect& r, QRgb colour) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); y += 2)
        for (int x = r.left(); x <= r.right(); x += 2)
            n += (img.pixel(x, y) & 0xffffff) != (colour & 0xffffff);
    return n;
}
QRect inArea(QQuickItem* item, QQuickItem* area) {
    return item->mapRectToItem(area, QRectF(0, 0, item->width(), item->height())).toAlignedRect();
}
// What the video area draws, rendered by the window's scene graph. (Until the room screen's waiting
// mediator hides the waiting overlay after the join, that overlay lies over the whole room.)
QImage grabArea(QQuickItem* area) {
    auto result = area->grabToImage();
    if (!result) return {};
    bool ready = false;
    QObject::connect(result.data(), &QQuickItemGrabResult::ready, [&] { ready = true; });
    spinUntil([&] { return ready; });
    return result->image().convertToFormat(QImage::Format_RGB32);
}

TEST(VideoAreaScreen, TheTeachersMovingCameraShowsInTheAreaAndTheHeadWhenItStops) {
    if (!FfmpegTool::available()) GTEST_SKIP() << "ffmpeg is not installed";
    NginxRtmpServer nginx;
    if (!nginx.start()) GTEST_SKIP() << nginx.error().toStdString();
    TeacherCameraClass lesson(nginx);
    ClientHarness& client = lesson.join();
    auto& server = lesson.server;
    auto* room = client.findView<app::MainRoomView>();
    ASSERT_NE(room, nullptr);
    app::VideoView* area = room->video();
    ASSERT_TRUE(
        spinUntil([&] { return area->cameraOn() && area->cameraSurface()->framesShown() > 5; }, 60000))
        << "server: " << server.commands().join(u' ').toStdString() << "\nnginx:\n"
        << nginx.log().toStdString();

    lesson.showTeacherCamera();
    auto& bus = client.context().bus();
    ASSERT_TRUE(area->videoVisible());

    const QRect picture = inArea(area->cameraSurface(), area);
    const QRect whole(0, 0, int(area->width()), int(area->height()));
    ASSERT_FALSE(picture.isEmpty());
    const qint64 seen = area->cameraSurface()->framesShown();
    const QImage first = grabArea(area);
    // A second later in the stream's own time: 15 more pictures at 15 a second.
    ASSERT_TRUE(spinUntil([&] { return area->cameraSurface()->framesShown() >= seen + 15; }));
    const QImage second = grabArea(area);
    const QString dir = QStringLiteral(VEXA_BUILD_DIR "/screens");
    QDir().mkpath(dir);
    first.save(dir + "/video-area-camera-1.png");
    second.save(dir + "/video-area-camera-2.png");
    client.window.grabWindow().save(dir + "/video-area-window.png");

    EXPECT_GT(changedPixels(first, second, picture.adjusted(4, 4, -4, -4)), 100) << "the picture moves";
    // The 320 x 240 camera keeps its 4:3 shape (the configured reference is 240 x 240): the picture's
    // colour bar, which spans the whole width of the stream, ends where the picture ends, with the
    // black backing on both sides.
    EXPECT_NEAR(double(picture.width()) / picture.height(), 4.0 / 3.0, 0.02)
        << picture.width() << "x" << picture.height();
    const int bar = picture.top() + int(picture.height() * 0.81);
    const auto black = [&](int x) { return (second.pixel(x, bar) & 0xffffff) == 0; };
    EXPECT_FALSE(black(picture.left() + 2));
    EXPECT_FALSE(black(picture.right() - 2));
    if (picture.left() > 3) EXPECT_TRUE(black(picture.left() - 3));
    if (picture.right() + 3 < whole.right()) EXPECT_TRUE(black(picture.right() + 3));
    // Beside the picture, inside the area: the camera display's black backing, the same in both (the
    // picture keeps its shape in the room's content area, which is wider than the picture).
    const QRect below(whole.left(), picture.top() + 4, picture.left() - 4 - whole.left(),
                      picture.height() - 8);
    ASSERT_FALSE(below.isEmpty());
    EXPECT_EQ(changedPixels(first, second, below), 0);
    EXPECT_EQ(otherThan(second, below, qRgb(0, 0, 0)), 0);

    // The teacher stops his camera; in teacher-camera mode the area shows his head.
    lesson.camera.stop();
    bus.dispatchEvent(lib::UserVideoEvent(lib::UserVideoEvent::CLOSE, TEACHER_ID));
    EXPECT_FALSE(area->cameraOn());
    ASSERT_TRUE(spinUntil([&] { return area->teacherBgVisible(); }));
    drainEvents();
    const QImage head = grabArea(area);
    head.save(dir + "/video-area-head.png");
    auto* headItem = area->look()->findChild<QQuickItem*>(QStringLiteral("teacherHead"));
    ASSERT_NE(headItem, nullptr);
    const QRect headRect = inArea(headItem, area);
    // The default head: a light disc with the darker figure, over the head plate's colour.
    EXPECT_EQ(head.pixel(headRect.left() + headRect.width() / 2, headRect.top() + headRect.height() * 0.35) &
                  0xffffff,
              QColor("#7f8f99").rgb() & 0xffffff);
    EXPECT_EQ(head.pixel(headRect.left() + headRect.width() / 8, headRect.top() + headRect.height() / 2) &
                  0xffffff,
              QColor("#c8d3d9").rgb() & 0xffffff);
    EXPECT_EQ(head.pixel(whole.left() + 4, whole.top() + 4) & 0xffffff, QColor("#3d4f59").rgb() & 0xffffff);

    platform::AssetLocator::setAssetsDirOverride({});
    test::keepOutsideAddressesOnLoopback();
}

} // namespace
