#pragma once

#include "framework/Event.h"

#include <QString>
#include <QVariant>

namespace vexa::lib {

// Request to create one room (room command 13, no body).
class PackRoomToServerCreateRoomEvent final : public fw::EventOf<PackRoomToServerCreateRoomEvent> {
public:
    static inline const QString CREATE_ROOM =
        QStringLiteral("com.talvor.events.packer.room.PackRoomToServerCreateRoomEvent.createRoom");

    explicit PackRoomToServerCreateRoomEvent(QString type, QVariant data = {})
        : EventOf(std::move(type))
        , data(std::move(data)) {}

    QVariant data; // not read by the sender
};

} // namespace vexa::lib
