/*
 * Answers a reachability question in one of two ways: a non-empty URL goes to the HTTP probe, and
 * an empty one is judged from source_ and reported through a queued call. start calls stop first,
 * and stop raises serial_, so an answer queued before either call finds another number and stays
 * silent.
 */
#include "platform/net/NetworkReachabilityProbe.h"

namespace vexa::platform {

std::optional<QNetworkInformation::Reachability> NetworkReachabilityProbe::systemReachability() {
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend()) return std::nullopt;
    QNetworkInformation* info = QNetworkInformation::instance();
    if (!info || !info->supports(QNetworkInformation::Feature::Reachability)) return std::nullopt;
    return info->reachability();
}

bool NetworkReachabilityProbe::counts(std::optional<QNetworkInformation::Reachability> reachability) {
    // An empty optional is unequal to any value, so it counts as reachable.
    return reachability != QNetworkInformation::Reachability::Disconnected;
}

void NetworkReachabilityProbe::start(const QUrl& url, std::function<void(bool)> report) {
    stop();
    if (!url.isEmpty()) {
        http_.start(url, std::move(report));
        return;
    }
    // Reported on the next turn of the loop, as the HTTP probe reports.
    const quint64 serial = serial_;
    // The verdict is taken now, in the capture; only its delivery waits. Since context_ is a
    // member, destroying the probe also drops the queued call.
    QMetaObject::invokeMethod(
        &context_,
        [this, serial, report = std::move(report), reachable = counts(source_())] {
            if (serial == serial_ && report) report(reachable);
        },
        Qt::QueuedConnection);
}

void NetworkReachabilityProbe::stop() {
    ++serial_;
    http_.stop();
}

} // namespace vexa::platform
