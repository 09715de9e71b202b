#pragma once

#include "platform/net/HttpReachabilityProbe.h"

#include <QNetworkInformation>
#include <QObject>
#include <QPointer>
#include <optional>

namespace vexa::platform {

// The start-up network check. Without a probe address it asks the platform's network information
// (Network Manager on Linux desktops, the system on phones): only a reported disconnection counts as
// unreachable, and no backend or an unknown state counts as reachable, so the join road's own
// time-outs and alerts speak. With a probe address it asks that address over HTTP.
class NetworkReachabilityProbe final : public IReachabilityProbe {
public:
    // What the platform reports; none when it has no backend. Tests replace it.
    using Source = std::function<std::optional<QNetworkInformation::Reachability>()>;

    explicit NetworkReachabilityProbe(Source source = systemReachability)
        : source_(std::move(source)) {}
    void start(const QUrl& url, std::function<void(bool)> report) override;
    void stop() override;

    static std::optional<QNetworkInformation::Reachability> systemReachability();
    static bool counts(std::optional<QNetworkInformation::Reachability> reachability);

private:
    Source source_;
    HttpReachabilityProbe http_;
    QObject context_;
    quint64 serial_ = 0;
};

} // namespace vexa::platform
