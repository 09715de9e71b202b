#pragma once

#include "framework/Event.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// The session setting word from the server (system command 1).
class PackSystemSyncSettingEvent final : public fw::EventOf<PackSystemSyncSettingEvent> {
public:
    static inline const QString PACK_SYSTEM_SYNC_SETTING =
        QStringLiteral("ReSystemSyncSettingEvent.PACK_MEETING_DISCONNECT");

    explicit PackSystemSyncSettingEvent(QString type, int obj = 0)
        : EventOf(std::move(type))
        , obj(obj) {}

    int obj;
};

} // namespace vexa::lib
