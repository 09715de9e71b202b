#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::lib {

// Request for a room's initial data (room command 3); the reply PackRoomGetInitDataEvent shares the type
// string.
class PackRoomToServerGetInitDataEvent final : public fw::EventOf<PackRoomToServerGetInitDataEvent> {
public:
    static inline const QString GET_INIT_DATA =
        QStringLiteral("com.talvor.events.packer.room.PackRoomGetInitDataEvent.getInitData");

    explicit PackRoomToServerGetInitDataEvent(QString type)
        : EventOf(std::move(type)) {}

    int roomId = 0;
};

} // namespace vexa::lib
