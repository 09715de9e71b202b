#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::lib {

// One right bit of a participant switched (user command 7; also raised by the session itself).
class PackUserSynAuthEvent final : public fw::EventOf<PackUserSynAuthEvent> {
public:
    static inline const QString PACK_USER_SYN_AUTH =
        QStringLiteral("PackUserSysAuthEvent.PACK_USER_SYN_AUTH");

    explicit PackUserSynAuthEvent(QString type, int userId = 0, int auth = 0, bool isOn = false)
        : EventOf(std::move(type))
        , userId(userId)
        , auth(auth)
        , isOn(isOn) {}

    int userId = 0;
    int auth = 0;
    bool isOn = false;
};

} // namespace vexa::lib
