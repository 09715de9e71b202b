/*
 * Hands one decoded host change record on to listeners; the constructor has no default for the
 * record, so an event of this class cannot be built from a type string alone.
 */
#pragma once

#include "framework/Event.h"
#include "lib/service/parse/room/PackRoomOt_16.h"

#include <QString>

namespace vexa::lib {

// A room's host changed (room command 16); nothing handles it.
class PackRoomChangeHostNotfyEvent final : public fw::EventOf<PackRoomChangeHostNotfyEvent> {
public:
    static inline const QString CHANGE_HOST_NOTIFY =
        QStringLiteral("com.talvor.events.packer.room.PackRoomChangeHostNotfyEvent.changeHostNotify");

    PackRoomChangeHostNotfyEvent(QString type, PackRoomOt_16 result)
        : EventOf(std::move(type))
        , result(std::move(result)) {}

    PackRoomOt_16 result;
};

} // namespace vexa::lib
