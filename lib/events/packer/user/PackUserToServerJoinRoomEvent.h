/*
 * Carries the user, the room to enter and a lastRoomId; the constructor takes only the type, so
 * all three stay 0 unless the raiser sets them.
 */
#pragma once

#include "framework/Event.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// Request to join a room (user command 1).
class PackUserToServerJoinRoomEvent final : public fw::EventOf<PackUserToServerJoinRoomEvent> {
public:
    static inline const QString TO_SERVER_JION_ROOM =
        QStringLiteral("PackUserToServerJoinRoomEvent.TO_SERVER_JION_ROOM");

    explicit PackUserToServerJoinRoomEvent(QString type)
        : EventOf(std::move(type)) {}

    int userId = 0;
    int roomId = 0;
    int lastRoomId = 0;
};

} // namespace vexa::lib
