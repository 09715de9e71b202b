/*
 * Tests whether a web address answers by sending one HEAD request and reporting the outcome
 * through a callback. One probe runs at a time, since start() first stops the one before.
 */
#include "platform/net/HttpReachabilityProbe.h"

#include <QNetworkReply>
#include <QNetworkRequest>

namespace vexa::platform {

void HttpReachabilityProbe::start(const QUrl& url, std::function<void(bool)> report) {
    stop();
    report_ = std::move(report);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        // Reported on the next turn of the loop, like every other outcome.
        QMetaObject::invokeMethod(
            &network_, [this] { finish(false); }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs_);
    // Redirects are not followed: a 302 is itself an answer and counts as reachable.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    reply_ = network_.head(request);
    QObject::connect(reply_, &QNetworkReply::finished, reply_, [this, reply = reply_.data()] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        reply->deleteLater();
        reply_ = nullptr;
        // Without an HTTP response the status attribute is empty and reads as 0, so timeouts and
        // failed connections report false.
        finish(status >= 200 && status < 400);
    });
}

void HttpReachabilityProbe::stop() {
    report_ = nullptr;
    if (reply_) {
        QNetworkReply* reply = reply_;
        reply_ = nullptr;
        // abort() emits finished, which would run the handler above; with it disconnected, the
        // reply must be deleted here.
        reply->disconnect();
        reply->abort();
        reply->deleteLater();
    }
}

void HttpReachabilityProbe::finish(bool reachable) {
    // Cleared before the call, so the callback may itself start another probe.
    auto report = std::move(report_);
    report_ = nullptr;
    if (report) report(reachable);
}

} // namespace vexa::platform
