// The teacher's camera on screen against ffplay, in the same run: ffmpeg publishes a 320 x 240
// camera at 15 pictures a second to a local nginx; the whole client (its window on the display the
// program runs on: run it under xvfb-run with QT_QPA_PLATFORM=xcb, the scene graph renderer chosen as
// the client chooses it) joins the scripted class, plays the camera and shows it in teacher-camera
// mode, while ffplay shows the same stream on the same display. Once both have played for a few
// seconds, the CPU time of this process (the client) and of ffplay is read over the same window
// (30 s, or the seconds given as the first argument). Prints both in percent of a core, their ratio,
// the pictures the client received and the frames its window drew per second, and the renderer.
#include "ProcessCpu.h"
#include "app/model/IUIModel.h"
#include "app/view/MainRoomView.h"
#include "app/view/VideoSurface.h"
#include "app/view/VideoView.h"
#include "lib/events/MainViewEvent.h"
#include "lib/events/VideoViewEvent.h"
#include "lib/utils/StreamUtil.h"
#include "platform/Invocation.h"
#include "platform/display/SceneBackend.h"
#include "platform/loader/AssetLocator.h"
#include "support/ClassLink.h"
#include "support/ClientHarness.h"
#include "support/LoginFakes.h"
#include "support/Spin.h"
#include "support/classroom/ScriptedClassroomServer.h"
#include "support/http/HttpTestServer.h"
#include "support/media/FfmpegTool.h"
#include "support/media/NginxRtmpServer.h"
#include "support/media/TeacherCameraClass.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QSGRendererInterface>
#include <QTimer>

#include <unistd.h>

#include <cstdio>

using namespace vexa;
using namespace vexa::test;

namespace {

// Lets the event loop run, idle, for that long (a polling wait would be counted as the client's).
void wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv) {
    // As the client does: the software scene graph where no graphics processor is found, unless the
    // environment names a renderer (QSG_RHI_BACKEND=opengl measures the OpenGL one).
    platform::SceneBackend::chooseForMachine();
    QGuiApplication app(argc, argv);
    const int windowMs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() * 1000 : 30000;
    if (!FfmpegTool::available()) {
        std::puts("ffmpeg is not installed");
        return 1;
    }
    NginxRtmpServer nginx;
    if (!nginx.start()) {
        std::printf("nginx: %s\n", qPrintable(nginx.error()));
        return 1;
    }
    TeacherCameraClass lesson(nginx);
    ClientHarness& client = lesson.join();
    auto* room = client.findView<app::MainRoomView>();
    app::VideoView* area = room ? room->video() : nullptr;
    if (!area ||
        !spinUntil([&] { return area->cameraOn() && area->cameraSurface()->framesShown() > 5; }, 60000)) {
        std::puts("the camera never showed");
        return 1;
    }
    lesson.showTeacherCamera();

    QProcess ffplay;
    ffplay.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ffplay.start(QStringLiteral("ffplay"),
                 {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                  QStringLiteral("-an"), QStringLiteral("-x"), QStringLiteral("400"), QStringLiteral("-y"),
                  QStringLiteral("300"), nginx.uri() + u'/' + lesson.videoId});
    if (!ffplay.waitForStarted(5000)) {
        std::puts("ffplay did not start");
        return 1;
    }
    wait(4000);

    qint64 frames = 0;
    QObject::connect(
        &client.window, &QQuickWindow::frameSwapped, &client.window, [&frames] { ++frames; },
        Qt::DirectConnection);
    const qint64 pictures0 = area->cameraSurface()->framesShown();
    const qint64 frames0 = frames;
    const double client0 = bench::cpuSeconds(0), ffplay0 = bench::cpuSeconds(ffplay.processId());
    QElapsedTimer clock;
    clock.start();
    wait(windowMs);
    const double seconds = clock.elapsed() / 1000.0;
    const double clientCpu = (bench::cpuSeconds(0) - client0) / seconds * 100;
    const double ffplayCpu = (bench::cpuSeconds(ffplay.processId()) - ffplay0) / seconds * 100;
    const double pictures = (area->cameraSurface()->framesShown() - pictures0) / seconds;
    const double drawn = (frames - frames0) / seconds;

    const auto api = client.window.rendererInterface()->graphicsApi();
    std::printf("platform %s, scene graph %s\n", qPrintable(QGuiApplication::platformName()),
                api == QSGRendererInterface::Software ? "software" : "hardware interface (rhi)");
    std::printf("over %.1f s: client %.1f %% of a core, ffplay %.1f %%, ratio %.2fx\n", seconds, clientCpu,
                ffplayCpu, ffplayCpu > 0 ? clientCpu / ffplayCpu : -1.0);
    std::printf("client: %.1f camera pictures received and %.1f window frames drawn per second\n", pictures,
                drawn);
    ffplay.kill();
    ffplay.waitForFinished(3000);
    lesson.camera.stop();
    platform::AssetLocator::setAssetsDirOverride({});
    return 0;
}
