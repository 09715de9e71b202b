#pragma once

#include "app/Mobile.h"
#include "support/ClientHarness.h"
#include "support/LoginFakes.h"
#include "support/media/FakeMediaConnection.h"
#include "support/media/FakeMediaDevices.h"

#include <memory>

namespace vexa::test {

// What lies outside a whole client in the room screen's tests and benches, faked: the login page,
// the media connections and the devices (a microphone named "tone"), the web service and the network
// probe on closed loopback ports.
struct FakedOutside {
    explicit FakedOutside(const char* webBase = "http://127.0.0.1:1") {
        qputenv("VEXA_WEB_BASE", webBase);
        qputenv("VEXA_PROBE_URL", "http://127.0.0.1:1/ping");
        devices->addMicrophone(QStringLiteral("tone"));
    }

    // The client with its looks in a shown window, started; `extra` binds more after the fakes.
    std::unique_ptr<ClientHarness> startClient(app::Mobile::Overrides extra = {}) {
        auto client = std::make_unique<ClientHarness>(
            [this, extra](fw::Injector& in) {
                fakes.overrides()(in);
                in.mapValue<platform::media::IMediaFactory>(media);
                in.mapValue<platform::media::IMediaDevices>(devices);
                if (extra) extra(in);
            },
            true);
        client->window.show();
        client->start();
        return client;
    }

    LoginFakes fakes;
    std::shared_ptr<FakeMediaFactory> media = std::make_shared<FakeMediaFactory>();
    std::shared_ptr<FakeMediaDevices> devices = std::make_shared<FakeMediaDevices>();
};

} // namespace vexa::test
