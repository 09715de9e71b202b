#pragma once

#include "platform/net/IReachabilityProbe.h"

#include <QNetworkAccessManager>
#include <QPointer>

class QNetworkReply;

namespace vexa::platform {

// Reachable when the address answers with a 2xx or 3xx status before the time-out.
class HttpReachabilityProbe final : public IReachabilityProbe {
public:
    explicit HttpReachabilityProbe(int timeoutMs = 5000)
        : timeoutMs_(timeoutMs) {}
    ~HttpReachabilityProbe() override { stop(); }
    void start(const QUrl& url, std::function<void(bool)> report) override;
    void stop() override;

private:
    void finish(bool reachable);

    int timeoutMs_;
    QNetworkAccessManager network_;
    QPointer<QNetworkReply> reply_;
    std::function<void(bool)> report_;
};

} // namespace vexa::platform
