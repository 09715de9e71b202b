#pragma once

#include "lib/events/BaseSendEvent.h"

namespace vexa::lib {

// One heartbeat tick: the request command builds and sends the packet.
class PackSystemToServerHeartBeatEvent final
    : public fw::EventOf<PackSystemToServerHeartBeatEvent, BaseSendEvent> {
public:
    static inline const QString BEAT = QStringLiteral("PackSystemToServerHeartBeatEvent.BEAT");

    explicit PackSystemToServerHeartBeatEvent(QString type)
        : EventOf(std::move(type)) {}
};

} // namespace vexa::lib
