/*
 * Carries the three numbers of a group creation request, set after construction; its type string
 * differs from the CREATE_ROOMS strings of PackRoomEvent and PackRoomToServerEvent, despite the
 * shared constant name.
 */
#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::lib {

// Request to create group rooms (room command 12).
class PackRoomToServerCreateRoomsEvent final : public fw::EventOf<PackRoomToServerCreateRoomsEvent> {
public:
    static inline const QString CREATE_ROOMS =
        QStringLiteral("com.talvor.events.packer.room.PackRoomToServerCreateRoomsEvent.createRooms");

    explicit PackRoomToServerCreateRoomsEvent(QString type)
        : EventOf(std::move(type)) {}

    int mode = 0;
    int groups = 0;
    int members = 0;
};

} // namespace vexa::lib
