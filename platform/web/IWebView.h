#pragma once

#include <QRect>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class QQuickWindow;

namespace vexa::platform {

// An embedded web page: loads an address, tells when a page load has completed, lets the page's
// title be read, and can be put on and taken off the screen within a viewport.
class IWebView {
public:
    virtual ~IWebView() = default;

    virtual void load(const QUrl& url) = 0;
    // The title and address of the last completed page load.
    virtual QString title() const = 0;
    virtual QUrl url() const = 0;
    virtual void setViewport(const QRect& rect) = 0;
    virtual QRect viewport() const = 0;
    virtual void setOnStage(bool shown) = 0;
    virtual bool onStage() const = 0;

    // Called after every completed page load, the first and every later navigation.
    std::function<void()> onPageLoaded;
    // Called when a load fails (no answer, refused, a network error), with the engine's reason.
    std::function<void(const QString& reason)> onLoadFailed;
};

class IWebViewFactory {
public:
    virtual ~IWebViewFactory() = default;
    virtual std::unique_ptr<IWebView> create(QQuickWindow* stage) = 0;
};

} // namespace vexa::platform
