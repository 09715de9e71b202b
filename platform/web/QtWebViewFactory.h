#pragma once

#include "platform/web/IWebView.h"

class QQmlEngine;

namespace vexa::platform {

// Web views drawn by Qt WebView in the stage's window. The view lies above every other item while it
// is shown: the native page must not be overlapped.
class QtWebViewFactory final : public IWebViewFactory {
public:
    explicit QtWebViewFactory(QQmlEngine* engine)
        : engine_(engine) {}
    std::unique_ptr<IWebView> create(QQuickWindow* stage) override;
    // Why the web engine would refuse to start in this process, as one line that says what to do;
    // empty when it can start. It refuses to run as root with its sandbox on.
    static QString refusalReason();
    // Loads Qt WebView's library ahead of the application object, where the web engine wants to be
    // set up; without it the engine sets itself up when the page is first made, with a warning.
    // Qt WebView is never linked into the client: its library starts the engine when it is loaded.
    static bool prepareEngine();

private:
    QQmlEngine* engine_;
};

} // namespace vexa::platform
