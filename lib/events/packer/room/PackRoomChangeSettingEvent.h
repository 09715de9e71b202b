/*
 * Hands one decoded setting record on to listeners by value; both constructor arguments are
 * required, so a raiser must have the record ready before it builds the event.
 */
#pragma once

#include "framework/Event.h"
#include "lib/service/parse/room/PackRoomOt_7.h"

#include <QString>

namespace vexa::lib {

// A room setting switched (room command 7); nothing handles it.
class PackRoomChangeSettingEvent final : public fw::EventOf<PackRoomChangeSettingEvent> {
public:
    static inline const QString CHANGE_SETTING =
        QStringLiteral("com.talvor.events.packer.room.PackRoomChangeSettingEvent.changeSetting");

    PackRoomChangeSettingEvent(QString type, PackRoomOt_7 result)
        : EventOf(std::move(type))
        , result(result) {}

    PackRoomOt_7 result;
};

} // namespace vexa::lib
