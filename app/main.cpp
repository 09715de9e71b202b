#include "app/Mobile.h"
#include "app/controller/TC4MBContext.h"
#include "app/controller/login/RefuseInvocationCommand.h"
#include "app/utils/InvocationUrl.h"
#include "framework/CommandMap.h"
#include "framework/View.h"
#include "lib/events/LoginEvent.h"
#include "platform/Invocation.h"
#include "platform/InvocationOptions.h"
#include "platform/LogSink.h"
#include "platform/display/SceneBackend.h"
#include "platform/loader/AssetLocator.h"
#include "platform/media/FfmpegLog.h"
#include "platform/media/MediaBackendWarmUp.h"
#include "platform/web/QtWebViewFactory.h"

#include "framework/Application.h"
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

QStringList argumentList(int argc, char* argv[]) {
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    return list;
}

void setIdentity() {
    QCoreApplication::setApplicationName(QStringLiteral("vexa-client"));
    QCoreApplication::setOrganizationName(QStringLiteral("Vexa"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("vexa.app"));
    // The version the login page is told is the one the program names.
    QCoreApplication::setApplicationVersion(vexa::app::Mobile::VERSION);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Vexa Classroom"));
    // The installed desktop entry is com.vexa.client.desktop; the window's app id follows it.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.vexa.client"));
}

} // namespace

int main(int argc, char* argv[]) {
    using namespace vexa;
    setIdentity();
    const platform::InvocationOptions options = platform::InvocationOptions::parse(argumentList(argc, argv));
    const QString program = QString::fromLocal8Bit(argc > 0 ? argv[0] : "vexa-client");
    if (options.help) {
        std::fputs(qPrintable(platform::InvocationOptions::helpText(program)), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\nTry \"%s --help\".\n", qPrintable(program), qPrintable(options.error),
                     qPrintable(program));
        return 2;
    }

    // Qt 6.4's FFmpeg media backend loses HLS durations; the GStreamer one plays the shared files.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
    // Qt's own messages and FFmpeg's take the client's line format and its redaction from the first
    // line on.
    platform::LogSink::installMessageHandler();
    platform::media::installFfmpegLog();
    if (!options.assetsDir.isEmpty()) qputenv("VEXA_ASSETS", options.assetsDir.toLocal8Bit());
    // The web engine draws with contexts shared with the windows' own; asked for before the
    // application object, it starts without a warning also when it is loaded later, at an exit.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Only a client that opens on the login page sets the web engine up now; a class link never
    // loads it.
    const bool loginPageFirst = options.link.isEmpty();
    if (loginPageFirst) platform::QtWebViewFactory::prepareEngine();

    fw::Application app(argc, argv);
    platform::LogSink::log(QStringLiteral("assets folder ") + platform::AssetLocator::assetsDir());

    if (vexa::platform::SceneBackend::chooseForMachine())
        vexa::platform::LogSink::log(QStringLiteral("no graphics processor: software scene graph"));

    QQmlEngine engine;
    fw::View::setQmlEngine(&engine);

    // On a desktop the window opens at the shape of a phone held upright, fitted inside the screen
    // and centred on it; the content follows the window when it is resized.
    QQuickWindow window;
    if (const QScreen* screen = window.screen()) {
        const QRect available = screen->availableGeometry();
        QRect frame(QPoint(), app::Mobile::phoneStageSize(available.size()));
        frame.moveCenter(available.center());
        window.setGeometry(frame);
    } else {
        window.resize(app::Mobile::phoneStageSize({}));
    }
    window.setTitle(QStringLiteral("Vexa Classroom"));

    // The room screen and the top bar lie under the start screen or the waiting veil: their looks
    // are made once the window has drawn its first frame, while the media backend that the first
    // stream needs is loaded off the GUI thread.
    fw::View::holdLooks();
    auto firstFrame = std::make_shared<QMetaObject::Connection>();
    *firstFrame = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [firstFrame] {
            QObject::disconnect(*firstFrame);
            fw::View::releaseLooks();
            platform::media::MediaBackendWarmUp::start();
        },
        Qt::QueuedConnection);

    app::Mobile root(&window);
    if (!loginPageFirst)
        root.setStartLanguage(
            app::InvocationUrl::parse(options.link).value(QStringLiteral("language_name")).toString());
    root.creationComplete();
    window.show();
    bool refused = false;
    QTimer::singleShot(0, &root, [&] {
        root.applicationComplete();
        app::TC4MBContext& context = *root.context();
        // A link that cannot be used is refused before anything connects.
        if (!loginPageFirst && !app::InvocationUrl::check(options.link).ok()) {
            refused = true;
            const lib::LoginEvent refusal(app::RefuseInvocationCommand::REFUSED,
                                          {{QStringLiteral("link"), options.link}});
            context.commandMap().execute<app::RefuseInvocationCommand>(&refusal);
            return;
        }
        // The invocation is held until the login check listens for it.
        context.injector().getInstance<platform::Invocation>()->invoke(
            loginPageFirst ? QStringList() : QStringList{options.link});
    });
    const int status = app.exec();
    // A refused link ends as a failure however its window was closed.
    return refused && status == 0 ? app::RefuseInvocationCommand::EXIT_STATUS : status;
}
