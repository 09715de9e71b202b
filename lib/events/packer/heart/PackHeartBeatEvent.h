#pragma once

#include "framework/Event.h"

namespace vexa::lib {

// A heartbeat answer arrived; time is how long it took (ms).
class PackHeartBeatEvent final : public fw::Event {
public:
    static inline const QString HEART =
        QStringLiteral("com.talvor.events.packer.beat.PackHeartBeatEvent.heart");

    PackHeartBeatEvent(QString type, double time)
        : Event(std::move(type))
        , time(time) {}
    std::unique_ptr<fw::Event> clone() const override { return std::make_unique<PackHeartBeatEvent>(*this); }

    double time = 0;
};

} // namespace vexa::lib
