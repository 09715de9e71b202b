/*
 * Runs the quit function on each change to the suspended or hidden state, by default ending the Qt
 * event loop with code 0.
 */
#include "platform/Lifecycle.h"
#include "platform/LogSink.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace vexa::platform {

Lifecycle::Lifecycle(QuitFunction quit)
    : quit_(std::move(quit)) {
    if (!quit_) quit_ = [] { QCoreApplication::exit(0); };
}

void Lifecycle::watchApplication() {
    // Without a QGuiApplication instance the cast gives null and nothing is connected, so the
    // application object must exist first.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, &Lifecycle::onStateChanged);
}

void Lifecycle::onStateChanged(Qt::ApplicationState state) {
    if (state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden) quit_();
}

} // namespace vexa::platform
