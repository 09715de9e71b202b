/*
 * Carries the id of the room to delete, which the constructor demands; the type string differs
 * from PackRoomEvent::DELETE_ROOM, so the request does not reach listeners of the server's notice.
 */
#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::lib {

// Request to delete a group room (room command 15).
class PackRoomToServerDeleteRoomEvent final : public fw::EventOf<PackRoomToServerDeleteRoomEvent> {
public:
    static inline const QString DELETE_ROOM =
        QStringLiteral("com.talvor.events.packer.room.PackRoomToServerDeleteRoomEvent.deleteRoom");

    PackRoomToServerDeleteRoomEvent(QString type, int roomId)
        : EventOf(std::move(type))
        , roomId(roomId) {}

    int roomId = 0;
};

} // namespace vexa::lib
