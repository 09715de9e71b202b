/*
 * Drives the codecs through the injector's router without a socket. The constructor installs the
 * bindings, subscribes to the watched types and pins the clock; receive() then leaves its events
 * in the list, while send() returns the packed bytes. The time source is static and thus shared by
 * the whole process, so the destructor clears it.
 */
#pragma once

#include "framework/EventDispatcher.h"
#include "framework/Injector.h"
#include "lib/controller/LibBootstrapClasses.h"
#include "lib/service/parse/ParseUtils.h"
#include "lib/service/parse/SCPacker.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace vexa::test {

// The codecs behind the real router, with the library's codec bindings: bytes in, recorded events
// out; records in, frames out at the pinned send time 1,700,000,000,000 ms.
class PacketRecorder {
public:
    static constexpr qint64 SEND_TIME = 1'700'000'000'000;

    explicit PacketRecorder(const QStringList& watched = {}) {
        lib::LibBootstrapClasses::run(injector);
        // A listener is only lent the event, so a clone is kept; types not listed leave no trace.
        for (const QString& type : watched)
            bus.addEventListener(type, [this](const fw::Event& e) { events.push_back(e.clone()); });
        lib::ParseUtils::setTimeSource([] { return SEND_TIME; });
    }
    ~PacketRecorder() { lib::ParseUtils::setTimeSource({}); }
    PacketRecorder(const PacketRecorder&) = delete;
    PacketRecorder& operator=(const PacketRecorder&) = delete;

    std::shared_ptr<lib::SCPacker> router() { return injector.getInstance<lib::SCPacker>(); }
    void receive(const QByteArray& bytes) { router()->unpack(bytes); }
    QByteArray send(const lib::PackCmdInVO& record) { return router()->pack(record); }

    QStringList types() const {
        QStringList out;
        for (const auto& e : events)
            out << e->type();
        return out;
    }
    template <class E>
    const E& event(size_t i) const {
        // Throws on an index past the end or on another event type.
        return dynamic_cast<const E&>(*events.at(i));
    }

    fw::EventDispatcher bus;
    fw::Injector injector{&bus};
    std::vector<std::unique_ptr<fw::Event>> events;
};

} // namespace vexa::test
