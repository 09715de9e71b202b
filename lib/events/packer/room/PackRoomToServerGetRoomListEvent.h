#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::lib {

// Request for the room list (room command 4); the reply PackRoomGetRoomListEvent shares the type string.
class PackRoomToServerGetRoomListEvent final : public fw::Event {
public:
    static inline const QString GET_ROOM_LIST =
        QStringLiteral("com.talvor.events.packer.room.PackRoomGetRoomListEvent.getRoomList");

    explicit PackRoomToServerGetRoomListEvent(QString type)
        : Event(std::move(type)) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<PackRoomToServerGetRoomListEvent>(*this);
    }

    int startIndex = 0;
    int endIndex = 0;
};

} // namespace vexa::lib
