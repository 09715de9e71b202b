#pragma once

#include "framework/Event.h"
#include "lib/service/parse/room/PackRoomOt_12.h"
#include "lib/service/parse/room/PackRoomOt_15.h"

#include <QString>
#include <variant>

namespace vexa::lib {

// The group layout (UPDATE, a PackRoomOt_12) or a deleted group room (DELETE_ROOM, a PackRoomOt_15).
// The other three types are declared and never raised.
class PackRoomEvent final : public fw::EventOf<PackRoomEvent> {
public:
    static inline const QString UPDATE = QStringLiteral("com.talvor.events.packer.room.PackRoomEvent.update");
    static inline const QString DELETE_ROOM =
        QStringLiteral("com.talvor.events.packer.room.PackRoomEvent.deleteRoom");
    static inline const QString CREATE_ROOMS =
        QStringLiteral("com.talvor.events.packer.room.PackRoomEvent.createRooms");
    static inline const QString TEMP_BACK_TO_MAINROOM =
        QStringLiteral("com.talvor.events.packer.room.PackRoomEvent.tempBackToMainroom");
    static inline const QString DELETE_ROOMS =
        QStringLiteral("com.talvor.events.packer.room.PackRoomEvent.deleteRooms");

    using Result = std::variant<std::monostate, PackRoomOt_12, PackRoomOt_15>;

    explicit PackRoomEvent(QString type, Result result = {})
        : EventOf(std::move(type))
        , result(std::move(result)) {}

    Result result;
};

} // namespace vexa::lib
