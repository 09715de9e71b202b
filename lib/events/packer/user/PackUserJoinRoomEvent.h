/*
 * Hands the decoded join record to listeners; the type string begins with PackUserJointRoomEvent,
 * not the class name, so bind through the constant and not through a rebuilt text.
 */
#pragma once

#include "framework/Event.h"
#include "lib/service/parse/user/PackUserOut_4.h"

#include <QString>

namespace vexa::lib {

// The server's join notice (user command 4).
class PackUserJoinRoomEvent final : public fw::EventOf<PackUserJoinRoomEvent> {
public:
    static inline const QString PACK_USER_JION_ROOM =
        QStringLiteral("PackUserJointRoomEvent.PACK_USER_JION_ROOM");

    PackUserJoinRoomEvent(QString type, PackUserOut_4 result)
        : EventOf(std::move(type))
        , result(std::move(result)) {}

    PackUserOut_4 result;
};

} // namespace vexa::lib
