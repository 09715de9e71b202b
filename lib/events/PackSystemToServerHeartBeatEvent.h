#pragma once

#include "lib/events/BaseSendEvent.h"

namespace vexa::lib {

// One heartbeat tick: the request command builds and sends the packet.
class PackSystemToServerHeartBeatEvent final : public BaseSendEvent {
public:
    static inline const QString BEAT = QStringLiteral("PackSystemToServerHeartBeatEvent.BEAT");

    explicit PackSystemToServerHeartBeatEvent(QString type)
        : BaseSendEvent(std::move(type)) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<PackSystemToServerHeartBeatEvent>(*this);
    }
};

} // namespace vexa::lib
