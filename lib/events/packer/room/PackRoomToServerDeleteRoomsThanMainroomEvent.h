#pragma once

#include "lib/events/BaseSendEvent.h"

#include <QString>

namespace vexa::lib {

// Request to delete every room but the main room (room command 14, no body).
class PackRoomToServerDeleteRoomsThanMainroomEvent final : public BaseSendEvent {
public:
    static inline const QString DELETE_ROOMS_THAN_MAINROOM = QStringLiteral(
        "com.talvor.events.packer.room.PackRoomDeleteRoomsThanMainroomEvent.deleteRoomsThanMainroom");

    explicit PackRoomToServerDeleteRoomsThanMainroomEvent(QString type)
        : BaseSendEvent(std::move(type)) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<PackRoomToServerDeleteRoomsThanMainroomEvent>(*this);
    }
};

} // namespace vexa::lib
