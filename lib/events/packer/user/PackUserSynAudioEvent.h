#pragma once

#include "framework/Event.h"
#include "lib/model/vo/UserVO.h"

#include <QString>

namespace vexa::lib {

// A participant's speaking state as the server announces it (user command 9).
class PackUserSynAudioEvent final : public fw::EventOf<PackUserSynAudioEvent> {
public:
    static inline const QString PACK_USER_SYN_AUDIO =
        QStringLiteral("PackUserSysAudioEvent.PACK_USER_SYN_AUDIO");

    PackUserSynAudioEvent(QString type, UserVOPtr user)
        : EventOf(std::move(type))
        , user(std::move(user)) {}

    UserVOPtr user;
};

} // namespace vexa::lib
