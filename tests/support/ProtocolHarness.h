#pragma once

#include "framework/EventDispatcher.h"
#include "framework/Injector.h"
#include "lib/controller/LibBootstrapClasses.h"
#include "lib/model/HeartBeatModel.h"
#include "lib/service/parse/ByteUnPackData.h"
#include "lib/service/parse/SCPacker.h"
#include "platform/ManualTimerService.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace vexa::test {

// The protocol layer on its own: a bus, an injector with the library's service and codec bindings,
// the heartbeat model and a manual clock; it records every event of the types it is told to watch.
class ProtocolHarness {
public:
    explicit ProtocolHarness(const QStringList& watched = {}) {
        injector.mapValue<platform::ITimerService>(timers);
        injector.mapSingletonOf<lib::IHeatBeatModel, lib::HeartBeatModel>();
        lib::LibBootstrapClasses::run(injector);
        for (const QString& type : watched)
            watch(type);
    }

    void watch(const QString& type) {
        bus.addEventListener(type, [this](const fw::Event& e) { events.push_back(e.clone()); });
    }
    QStringList types() const {
        QStringList out;
        for (const auto& e : events)
            out << e->type();
        return out;
    }
    template <class E>
    const E& event(size_t i) const {
        return dynamic_cast<const E&>(*events.at(i));
    }

    std::shared_ptr<lib::SCPacker> router() { return injector.getInstance<lib::SCPacker>(); }
    // A whole frame through reassembly and routing, as if it had arrived on the socket.
    void receive(const QByteArray& bytes) { router()->unpack(bytes); }

    fw::EventDispatcher bus;
    fw::Injector injector{&bus};
    std::shared_ptr<platform::ManualTimerService> timers = std::make_shared<platform::ManualTimerService>();
    std::vector<std::unique_ptr<fw::Event>> events;
};

} // namespace vexa::test
