#pragma once

#include "framework/Event.h"
#include "lib/model/vo/UserVO.h"

#include <QString>

namespace vexa::lib {

// A participant's video state as the server announces it (user command 10).
class PackUserSynVideoEvent final : public fw::EventOf<PackUserSynVideoEvent> {
public:
    static inline const QString PACK_USER_SYN_VIDEO =
        QStringLiteral("PackUserSysVideoEvent.PACK_USER_SYN_VIDEO");

    PackUserSynVideoEvent(QString type, UserVOPtr user)
        : EventOf(std::move(type))
        , user(std::move(user)) {}

    UserVOPtr user;
};

} // namespace vexa::lib
