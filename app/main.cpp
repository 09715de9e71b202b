#include "app/Mobile.h"
#include "app/controller/TC4MBContext.h"
#include "framework/View.h"
#include "platform/Invocation.h"
#include "platform/LogSink.h"
#include "platform/display/SceneBackend.h"
#include "platform/loader/AssetLocator.h"

#include "framework/Application.h"
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <QtWebView>

int main(int argc, char* argv[]) {
    // Qt 6.4's FFmpeg media backend loses HLS durations; the GStreamer one plays the shared files.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
    // Qt's own messages take the client's line format and its redaction from the first line on.
    vexa::platform::LogSink::installMessageHandler();
    // The web view's engine must be set up before the application object exists.
    QtWebView::initialize();
    vexa::fw::Application app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    // "--assets DIR" points the client at another assets folder; what is left is the invocation.
    if (int at = arguments.indexOf(QStringLiteral("--assets")); at >= 0 && at + 1 < arguments.size()) {
        qputenv("VEXA_ASSETS", arguments.at(at + 1).toLocal8Bit());
        arguments.remove(at, 2);
    }
    vexa::platform::LogSink::log(QStringLiteral("assets folder ") +
                                 vexa::platform::AssetLocator::assetsDir());

    if (vexa::platform::SceneBackend::chooseForMachine())
        vexa::platform::LogSink::log(QStringLiteral("no graphics processor: software scene graph"));

    QQmlEngine engine;
    vexa::fw::View::setQmlEngine(&engine);

    // On a desktop the window opens at the stage size of a phone held upright, in the middle of the
    // screen; the content follows the window when it is resized.
    QQuickWindow window;
    window.resize(540, 960);
    if (const QScreen* screen = window.screen()) {
        QRect frame(QPoint(), window.size());
        frame.moveCenter(screen->availableGeometry().center());
        window.setPosition(frame.topLeft());
    }
    window.setTitle(QStringLiteral("Vexa Classroom"));

    vexa::app::Mobile root(&window);
    root.creationComplete();
    window.show();
    QTimer::singleShot(0, &root, [&] {
        root.applicationComplete();
        // The invocation is held until the login check listens for it.
        root.context()->injector().getInstance<vexa::platform::Invocation>()->invoke(arguments);
    });
    return app.exec();
}
