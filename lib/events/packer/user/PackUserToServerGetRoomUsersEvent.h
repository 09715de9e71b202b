#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::lib {

// Request for the users of a room (user command 5; room 9999 asks for the whole session).
class PackUserToServerGetRoomUsersEvent final : public fw::EventOf<PackUserToServerGetRoomUsersEvent> {
public:
    static inline const QString TO_SERVER_GET_ULIST =
        QStringLiteral("PackUserToServerGetUserListEvent.TO_SERVER_SEND_GET_ULIST");

    explicit PackUserToServerGetRoomUsersEvent(QString type)
        : EventOf(std::move(type)) {}

    int roomId = 0;
    int startIndex = 0;
    int endIndex = 0;
};

} // namespace vexa::lib
