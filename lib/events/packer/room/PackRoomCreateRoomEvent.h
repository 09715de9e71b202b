#pragma once

#include "framework/Event.h"
#include "lib/service/parse/room/PackRoomOt_21.h"

#include <QString>

namespace vexa::lib {

// A new room (room command 21).
class PackRoomCreateRoomEvent final : public fw::Event {
public:
    static inline const QString CREATE_ROOM =
        QStringLiteral("com.talvor.events.packer.room.PackRoomCreateRoomEvent.createRoom");

    PackRoomCreateRoomEvent(QString type, PackRoomOt_21 result)
        : Event(std::move(type))
        , result(std::move(result)) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<PackRoomCreateRoomEvent>(*this);
    }

    PackRoomOt_21 result;
};

} // namespace vexa::lib
