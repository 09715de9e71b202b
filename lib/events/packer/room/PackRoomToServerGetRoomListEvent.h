#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::lib {

// Request for the room list (room command 4); the reply PackRoomGetRoomListEvent shares the type string.
class PackRoomToServerGetRoomListEvent final : public fw::EventOf<PackRoomToServerGetRoomListEvent> {
public:
    static inline const QString GET_ROOM_LIST =
        QStringLiteral("com.talvor.events.packer.room.PackRoomGetRoomListEvent.getRoomList");

    explicit PackRoomToServerGetRoomListEvent(QString type)
        : EventOf(std::move(type)) {}

    int startIndex = 0;
    int endIndex = 0;
};

} // namespace vexa::lib
