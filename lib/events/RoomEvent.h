#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::lib {

// The own participant has arrived in the main room through a regrouping.
class RoomEvent final : public fw::Event {
public:
    static inline const QString SELF_JOIN_MAINROOM =
        QStringLiteral("com.talvor.events.controller.room.RoomEvent.selfJoinMainRoom");

    explicit RoomEvent(QString type)
        : Event(std::move(type)) {}
    std::unique_ptr<fw::Event> clone() const override { return std::make_unique<RoomEvent>(*this); }
};

} // namespace vexa::lib
