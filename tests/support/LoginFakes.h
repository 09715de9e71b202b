/*
 * Binds timers, web views, reachability probe, browser and keys in the client's injector to
 * objects the test holds. overrides() returns the function that does the binding, and both sides
 * then share the same instances, so what the test does to a member reaches the client. That
 * function keeps a pointer to this struct, which must still exist when it runs.
 */
#pragma once

#include "platform/ManualTimerService.h"
#include "platform/input/KeyMonitor.h"
#include "platform/net/IReachabilityProbe.h"
#include "platform/net/RecordingBrowser.h"
#include "platform/web/ScriptedWebView.h"
#include "support/ClientHarness.h"

#include <memory>

namespace vexa::test {

// A probe that reports when the test says so.
class FakeReachabilityProbe final : public platform::IReachabilityProbe {
public:
    void start(const QUrl& url, std::function<void(bool)> report) override {
        started.append(url);
        report_ = std::move(report);
    }
    // Only counts; a report() after it still reaches the callback.
    void stop() override { ++stops; }
    void report(bool reachable) {
        // Taken out before the call, so a second report() does nothing, and a callback that calls
        // start() again keeps the new one it stored.
        auto r = std::move(report_);
        report_ = nullptr;
        if (r) r(reachable);
    }
    QList<QUrl> started;
    int stops = 0;

private:
    std::function<void(bool)> report_;
};

// The whole client with the runtime's outside pieces replaced by scripted ones.
struct LoginFakes {
    std::shared_ptr<platform::ManualTimerService> timers = std::make_shared<platform::ManualTimerService>();
    std::shared_ptr<platform::ScriptedWebViewFactory> webViews =
        std::make_shared<platform::ScriptedWebViewFactory>();
    std::shared_ptr<FakeReachabilityProbe> probe = std::make_shared<FakeReachabilityProbe>();
    std::shared_ptr<platform::RecordingBrowser> browser = std::make_shared<platform::RecordingBrowser>();
    int backDefaults = 0;
    std::shared_ptr<platform::KeyMonitor> keys =
        std::make_shared<platform::KeyMonitor>([this] { ++backDefaults; });

    app::Mobile::Overrides overrides() {
        return [this](fw::Injector& injector) {
            injector.mapValue<platform::ITimerService>(timers);
            injector.mapValue<platform::IWebViewFactory>(webViews);
            injector.mapValue<platform::IReachabilityProbe>(probe);
            injector.mapValue<platform::ISystemBrowser>(browser);
            injector.mapValue<platform::KeyMonitor>(keys);
        };
    }
};

} // namespace vexa::test
