#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::lib {

// Request to delete a group room (room command 15).
class PackRoomToServerDeleteRoomEvent final : public fw::Event {
public:
    static inline const QString DELETE_ROOM =
        QStringLiteral("com.talvor.events.packer.room.PackRoomToServerDeleteRoomEvent.deleteRoom");

    PackRoomToServerDeleteRoomEvent(QString type, int roomId)
        : Event(std::move(type))
        , roomId(roomId) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<PackRoomToServerDeleteRoomEvent>(*this);
    }

    int roomId = 0;
};

} // namespace vexa::lib
