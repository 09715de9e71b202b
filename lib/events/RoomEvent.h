#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::lib {

// The own participant has arrived in the main room through a regrouping.
class RoomEvent final : public fw::EventOf<RoomEvent> {
public:
    static inline const QString SELF_JOIN_MAINROOM =
        QStringLiteral("com.talvor.events.controller.room.RoomEvent.selfJoinMainRoom");

    explicit RoomEvent(QString type)
        : EventOf(std::move(type)) {}
};

} // namespace vexa::lib
