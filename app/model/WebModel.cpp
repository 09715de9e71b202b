#include "app/model/WebModel.h"
#include "app/utils/AppSettings.h"
#include "lib/events/LoginEvent.h"
#include "lib/utils/Logger.h"
#include "platform/ITimerService.h"
#include "platform/device/DeviceInfo.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QTimer>

namespace vexa::app {

using lib::Logger;
using lib::LoginEvent;

void WebModel::resolve() {
    timers_ = inject<platform::ITimerService>();
}

WebModel::~WebModel() {
    stopFollowingOrientation();
}

void WebModel::init(QQuickWindow* stage) {
    stopFollowingOrientation();
    stage_ = stage;
    serviceBase_ = QUrl(AppSettings::webServiceBase());
    if (webView_) {
        // The old page may be the one whose notice is running now: let it go on the next turn.
        webView_->onPageLoaded = nullptr;
        webView_->onLoadFailed = nullptr;
        std::shared_ptr<platform::IWebView> old(std::move(webView_));
        QTimer::singleShot(0, QCoreApplication::instance(), [old] {});
    }
    // Asked for here, not in resolve(): the factory takes the looks' QML engine, made after the models.
    webView_ = inject<platform::IWebViewFactory>()->create(stage);
    webView_->onPageLoaded = [this] { pageLoaded(); };
    webView_->onLoadFailed = [this](const QString& reason) { unreachable(reason); };
    if (stage && stage->screen()) {
        orientation_ = QObject::connect(stage->screen(), &QScreen::orientationChanged, stage,
                                        [this](Qt::ScreenOrientation o) { updateViewport(o); });
    }
}

void WebModel::load(const QString& url) {
    if (!webView_) return;
    stopWaiting();
    waiting_ = timers_->setTimeout(UNREACHABLE_AFTER_MS, [this] {
        waiting_ = 0;
        unreachable(QStringLiteral("no answer within %1 s").arg(UNREACHABLE_AFTER_MS / 1000));
    });
    webView_->load(QUrl(url));
}

void WebModel::stopWaiting() {
    if (waiting_) timers_->clear(waiting_);
    waiting_ = 0;
}

void WebModel::unreachable(const QString& reason) {
    stopWaiting();
    // Only the page being waited for: a failed navigation after it showed itself is the page's own.
    if (webView_ && webView_->onStage()) return;
    Logger::error(QStringLiteral("WebModel"), QStringLiteral("the login page cannot be reached: ") + reason);
    dispatch(LoginEvent(WEBPAGE_UNREACHABLE));
}

void WebModel::updateViewport(Qt::ScreenOrientation orientation) {
    if (!webView_) return;
    const QSize screen = platform::DeviceInfo::screenResolution();
    const bool rotated =
        orientation == Qt::LandscapeOrientation || orientation == Qt::InvertedLandscapeOrientation;
    const int width = rotated ? screen.height() : screen.width();
    const int height = rotated ? screen.width() : screen.height();
    webView_->setViewport(QRect(0, 0, width, height));
    Logger::log(QStringLiteral("WebModel width=%1 height=%2").arg(width).arg(height));
}

void WebModel::stopFollowingOrientation() {
    if (orientation_) QObject::disconnect(orientation_);
    orientation_ = {};
}

bool WebModel::fromWebService(const QUrl& url) const {
    return url.scheme() == serviceBase_.scheme() && url.host() == serviceBase_.host() &&
           url.port(url.scheme() == QLatin1String("https") ? 443 : 80) ==
               serviceBase_.port(serviceBase_.scheme() == QLatin1String("https") ? 443 : 80);
}

void WebModel::pageLoaded() {
    const QString title = webView_->title();
    QJsonObject message;
    if (title.startsWith(QLatin1Char('{'))) {
        message = QJsonDocument::fromJson(title.toUtf8()).object();
        // The login message carries the token: it must be known to the log filter before the title
        // is written.
        Logger::addSecret(message.value(QStringLiteral("token")).toString());
    }
    Logger::log(QStringLiteral("WebModel title=") + title);
    if (message.isEmpty()) return;
    // Any page reached from the login page could set a title; only the service's own pages speak.
    if (!fromWebService(webView_->url())) {
        Logger::log(QStringLiteral("WebModel ignores the title of ") +
                    webView_->url().toString(QUrl::RemoveQuery));
        return;
    }
    const QString action = message.value(QStringLiteral("action")).toString();
    // The service has answered: the page is reached, whatever it asks.
    if (QStringList{QStringLiteral("init"), QStringLiteral("back"), QStringLiteral("update"),
                    QStringLiteral("login")}
            .contains(action))
        stopWaiting();
    if (action == QLatin1String("init") || action == QLatin1String("back")) {
        webView_->setOnStage(true);
        if (stage_) webView_->setViewport(QRect(0, 0, stage_->width(), stage_->height()));
        dispatch(LoginEvent(LoginEvent::WEBPAGE_OPENED));
    } else if (action == QLatin1String("update")) {
        QVariantMap info;
        info.insert(QStringLiteral("msg"), message.value(QStringLiteral("msg")).toVariant());
        info.insert(QStringLiteral("url"), message.value(QStringLiteral("url")).toVariant());
        dispatch(LoginEvent(LoginEvent::LOGIN_WEB_INFO, info));
    } else if (action == QLatin1String("login")) {
        dispatch(LoginEvent(LoginEvent::LOGIN_WEB_COMPLETE, message.toVariantMap()));
        stopFollowingOrientation();
        if (webView_) webView_->setOnStage(false);
    }
}

} // namespace vexa::app
