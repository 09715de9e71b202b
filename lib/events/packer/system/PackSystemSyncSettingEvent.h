#pragma once

#include "framework/Event.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// The session setting word from the server (system command 1).
class PackSystemSyncSettingEvent final : public fw::Event {
public:
    static inline const QString PACK_SYSTEM_SYNC_SETTING =
        QStringLiteral("ReSystemSyncSettingEvent.PACK_MEETING_DISCONNECT");

    explicit PackSystemSyncSettingEvent(QString type, int obj = 0)
        : Event(std::move(type))
        , obj(obj) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<PackSystemSyncSettingEvent>(*this);
    }

    int obj;
};

} // namespace vexa::lib
