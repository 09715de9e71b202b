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

private:
    QQmlEngine* engine_;
};

} // namespace vexa::platform
