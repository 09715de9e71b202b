/*
 * Hands the decoded record of a new room to listeners; its type string differs from the
 * CREATE_ROOM of PackRoomToServerCreateRoomEvent, so the notice and the request stay apart.
 */
#pragma once

#include "framework/Event.h"
#include "lib/service/parse/room/PackRoomOt_21.h"

#include <QString>

namespace vexa::lib {

// A new room (room command 21).
class PackRoomCreateRoomEvent final : public fw::EventOf<PackRoomCreateRoomEvent> {
public:
    static inline const QString CREATE_ROOM =
        QStringLiteral("com.talvor.events.packer.room.PackRoomCreateRoomEvent.createRoom");

    PackRoomCreateRoomEvent(QString type, PackRoomOt_21 result)
        : EventOf(std::move(type))
        , result(std::move(result)) {}

    PackRoomOt_21 result;
};

} // namespace vexa::lib
