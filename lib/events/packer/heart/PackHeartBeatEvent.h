#pragma once

#include "framework/Event.h"

namespace vexa::lib {

// A heartbeat answer arrived; time is how long it took (ms).
class PackHeartBeatEvent final : public fw::EventOf<PackHeartBeatEvent> {
public:
    static inline const QString HEART =
        QStringLiteral("com.talvor.events.packer.beat.PackHeartBeatEvent.heart");

    PackHeartBeatEvent(QString type, double time)
        : EventOf(std::move(type))
        , time(time) {}

    double time = 0;
};

} // namespace vexa::lib
