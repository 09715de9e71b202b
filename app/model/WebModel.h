#pragma once

#include "app/model/IWebModel.h"
#include "framework/Injector.h"
#include "platform/ITimerService.h"
#include "platform/web/IWebView.h"

#include <QMetaObject>
#include <QPointer>
#include <QQuickWindow>
#include <QUrl>
#include <memory>

namespace vexa::app {

// Drives the web login page, which talks to the client through its title: a JSON object whose
// "action" is "init", "back", "update" or "login". Only pages of the web service itself are heard.
class WebModel final : public fw::Actor, public IWebModel {
public:
    void resolve() override;
    ~WebModel() override;
    void init(QQuickWindow* stage) override;
    void load(const QString& url) override;

    platform::IWebView* webView() const { return webView_.get(); }
    // Applies the current orientation to the view's viewport (also run on every orientation change).
    void updateViewport(Qt::ScreenOrientation orientation);

private:
    void pageLoaded();
    bool fromWebService(const QUrl& url) const;
    void stopFollowingOrientation();
    void stopWaiting();
    void unreachable(const QString& reason);

    std::unique_ptr<platform::IWebView> webView_;
    std::shared_ptr<platform::ITimerService> timers_;
    QPointer<QQuickWindow> stage_;
    QMetaObject::Connection orientation_;
    QUrl serviceBase_;
    int waiting_ = 0; // the timer that gives the page up
};

} // namespace vexa::app
