#pragma once

#include <QUrl>
#include <functional>

namespace vexa::platform {

// One reachability check of an address: a single request with a time-out that reports once.
class IReachabilityProbe {
public:
    virtual ~IReachabilityProbe() = default;
    virtual void start(const QUrl& url, std::function<void(bool reachable)> report) = 0;
    virtual void stop() = 0;
};

} // namespace vexa::platform
