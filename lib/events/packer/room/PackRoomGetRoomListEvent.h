#pragma once

#include "framework/Event.h"
#include "lib/service/parse/room/PackRoomOt_4.h"

#include <QString>

namespace vexa::lib {

// The room list from the server (room command 4). The request shares the type string;
// PackRoomToServerGetRoomListEvent is its class.
class PackRoomGetRoomListEvent final : public fw::EventOf<PackRoomGetRoomListEvent> {
public:
    static inline const QString GET_ROOM_LIST =
        QStringLiteral("com.talvor.events.packer.room.PackRoomGetRoomListEvent.getRoomList");

    PackRoomGetRoomListEvent(QString type, PackRoomOt_4 result)
        : EventOf(std::move(type))
        , result(std::move(result)) {}

    PackRoomOt_4 result;
};

} // namespace vexa::lib
