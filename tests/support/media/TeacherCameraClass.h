#pragma once

#include "app/model/IUIModel.h"
#include "lib/events/MainViewEvent.h"
#include "lib/events/VideoViewEvent.h"
#include "lib/utils/StreamUtil.h"
#include "platform/Invocation.h"
#include "platform/loader/AssetLocator.h"
#include "support/ClassLink.h"
#include "support/ClientHarness.h"
#include "support/LoginFakes.h"
#include "support/classroom/ScriptedClassroomServer.h"
#include "support/http/HttpTestServer.h"
#include "support/media/FfmpegTool.h"
#include "support/media/NginxRtmpServer.h"

#include <QDateTime>
#include <memory>

namespace vexa::test {

// A class whose teacher's camera is real: the scripted classroom server with the teacher in it,
// ffmpeg publishing a 320 x 240 test picture at 15 pictures a second to `nginx` as the teacher's
// camera, and a client with its looks whose only fakes are the outside pieces of the login (real
// timers and media). The video area's test and the camera bench share it.
struct TeacherCameraClass {
    static inline const QString MEETING_ID = QStringLiteral("7001");
    static constexpr int OWN_ID = 3001;
    static constexpr int TEACHER_ID = 1001;

    explicit TeacherCameraClass(const NginxRtmpServer& nginx)
        : nginxUri(nginx.uri()) {
        web.route(QStringLiteral("/ping"), HttpResponse::ok("ok", "text/plain"));
        qputenv("VEXA_WEB_BASE", web.url(QStringLiteral("")).toUtf8());
        qputenv("VEXA_PROBE_URL", web.url(QStringLiteral("/ping")).toUtf8());
        platform::AssetLocator::setAssetsDirOverride(QStringLiteral(VEXA_SOURCE_DIR "/assets"));
        server.serveClass(ClassroomScenario::standardClass(1, 0, 3, 1));
        camera.start({"-re", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=15", "-c:v", "flv1", "-f", "flv",
                      nginxUri + u'/' + videoId});
    }

    // The client, shown, started and joined through the class link.
    ClientHarness& join() {
        client = std::make_unique<ClientHarness>(
            [this](fw::Injector& injector) {
                injector.mapValue<platform::IWebViewFactory>(fakes.webViews);
                injector.mapValue<platform::IReachabilityProbe>(fakes.probe);
                injector.mapValue<platform::ISystemBrowser>(fakes.browser);
            },
            /*withLooks*/ true);
        client->window.show();
        client->start();
        client->context().injector().getInstance<platform::Invocation>()->invoke(
            {classLink(MEETING_ID, OWN_ID, start, nginxUri, server.port())});
        return *client;
    }

    // Teacher-camera mode, as the menu bar's button turns it on.
    void showTeacherCamera() {
        auto& bus = client->context().bus();
        client->context().injector().getInstance<app::IUIModel>()->setShowTeacherCamera(true);
        bus.dispatchEvent(lib::VideoViewEvent(lib::VideoViewEvent::SHOW_TEACHER, TEACHER_ID));
        bus.dispatchEvent(lib::MainViewEvent(lib::MainViewEvent::SHOW_VIDEO_VIEW, TEACHER_ID));
    }

    const QString nginxUri;
    HttpTestServer web;
    ScriptedClassroomServer server;
    const QString start = QString::number(QDateTime::currentMSecsSinceEpoch());
    const QString videoId =
        lib::StreamUtil::getStreamId(start, MEETING_ID, TEACHER_ID, QStringLiteral("video"));
    FfmpegTool camera;
    LoginFakes fakes;
    std::unique_ptr<ClientHarness> client;
};

} // namespace vexa::test
