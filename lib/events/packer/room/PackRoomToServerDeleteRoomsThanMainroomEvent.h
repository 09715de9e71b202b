#pragma once

#include "lib/events/BaseSendEvent.h"

#include <QString>

namespace vexa::lib {

// Request to delete every room but the main room (room command 14, no body).
class PackRoomToServerDeleteRoomsThanMainroomEvent final
    : public fw::EventOf<PackRoomToServerDeleteRoomsThanMainroomEvent, BaseSendEvent> {
public:
    static inline const QString DELETE_ROOMS_THAN_MAINROOM = QStringLiteral(
        "com.talvor.events.packer.room.PackRoomDeleteRoomsThanMainroomEvent.deleteRoomsThanMainroom");

    explicit PackRoomToServerDeleteRoomsThanMainroomEvent(QString type)
        : EventOf(std::move(type)) {}
};

} // namespace vexa::lib
