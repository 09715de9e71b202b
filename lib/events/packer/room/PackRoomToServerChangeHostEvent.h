#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::lib {

// Request to give a room another host (room command 5).
class PackRoomToServerChangeHostEvent final : public fw::EventOf<PackRoomToServerChangeHostEvent> {
public:
    static inline const QString CHANGE_HOST =
        QStringLiteral("com.talvor.events.packer.room.PackRoomChangeHostEvent.changeHost");

    explicit PackRoomToServerChangeHostEvent(QString type)
        : EventOf(std::move(type)) {}

    int hostId = 0;
    int roomId = 0;
};

} // namespace vexa::lib
