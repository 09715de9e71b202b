/*
 * Hands a decoded user list to listeners; the record type is spelt with the digit 0,
 * PackUser0ut_5, unlike the PackUserOut_ names with a letter O elsewhere.
 */
#pragma once

#include "framework/Event.h"
#include "lib/service/parse/user/PackUser0ut_5.h"

#include <QString>

namespace vexa::lib {

// The users of a room (user command 5).
class PackUserGetRoomUsersEvent final : public fw::EventOf<PackUserGetRoomUsersEvent> {
public:
    static inline const QString PACK_USER_GET_USER_LIST =
        QStringLiteral("PackUserGetUserListEvent.PACK_USER_GET_USER_LIST");

    PackUserGetRoomUsersEvent(QString type, PackUser0ut_5 result)
        : EventOf(std::move(type))
        , result(std::move(result)) {}

    PackUser0ut_5 result;
};

} // namespace vexa::lib
