/*
 * Lets several server notices share one event class, where the type string tells a listener which
 * notice came and so which record type to expect in the untyped payload.
 */
#pragma once

#include "framework/Event.h"

#include <QString>
#include <any>
#include <memory>

namespace vexa::lib {

// One class for several system commands from the server; `value` holds that command's decoded
// record.
class PackSystemEvent final : public fw::EventOf<PackSystemEvent> {
public:
    static inline const QString CHANGE_SESSION_MODE =
        QStringLiteral("com.talvor.events.packer.system.PackSystemEvent.modeChange");
    static inline const QString RANDOM_SELECT =
        QStringLiteral("com.talvor.events.packer.system.PackSystemEvent.randomSelect");
    static inline const QString RANDOM_START =
        QStringLiteral("com.talvor.events.packer.system.PackSystemEvent.randomStart");
    static inline const QString CHANGE_ALL_SETTING =
        QStringLiteral("com.talvor.events.packer.system.PackSystemEvent.changeAllSetting");
    static inline const QString SYNC_NAV_TAB =
        QStringLiteral("com.talvor.events.packer.system.PackSystemEvent.syncNavTab");
    static inline const QString SYNC_SCREEN_SHARE_ON =
        QStringLiteral("com.talvor.events.packer.system.PackSystemEvent.syncScreenShareOn");
    static inline const QString SYNC_VIDEO_LIVE_ON =
        QStringLiteral("com.talvor.events.packer.system.PackSystemEvent.SYNC_VIDEO_LIVE_ON");

    explicit PackSystemEvent(QString type, std::any value = {})
        : EventOf(std::move(type))
        , value(std::move(value)) {}

    // Empty when the event was raised with a type alone. A reader has to name the exact stored
    // type in std::any_cast, because a base class or a convertible type does not match: the
    // pointer form then gives null and the value form throws.
    std::any value;
};

} // namespace vexa::lib
