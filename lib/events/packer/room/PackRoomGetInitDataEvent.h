#pragma once

#include "framework/Event.h"
#include "lib/service/parse/room/PackRoomOt_3.h"

#include <QString>

namespace vexa::lib {

// A room's initial data from the server (room command 3). The request towards the server shares the type
// string; PackRoomToServerGetInitDataEvent is its class.
class PackRoomGetInitDataEvent final : public fw::EventOf<PackRoomGetInitDataEvent> {
public:
    static inline const QString GET_INIT_DATA =
        QStringLiteral("com.talvor.events.packer.room.PackRoomGetInitDataEvent.getInitData");

    PackRoomGetInitDataEvent(QString type, PackRoomOt_3 result)
        : EventOf(std::move(type))
        , result(std::move(result)) {}

    PackRoomOt_3 result;
};

} // namespace vexa::lib
