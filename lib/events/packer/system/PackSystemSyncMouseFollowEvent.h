#pragma once

#include "framework/Event.h"
#include "lib/service/parse/system/PackSystemOut_12.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// The teacher's pointer (system command 12).
class PackSystemSyncMouseFollowEvent final : public fw::Event {
public:
    static inline const QString PACK_SYSTEM_SYNC_MOUSE_FOLLOW =
        QStringLiteral("PackSystemSyncMouseFollowEvent.PACK_SYSTEM_SYNC_MOUSE_FOLLOW");

    explicit PackSystemSyncMouseFollowEvent(QString type, PackSystemOut_12 obj = {})
        : Event(std::move(type))
        , obj(obj) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<PackSystemSyncMouseFollowEvent>(*this);
    }

    PackSystemOut_12 obj;
};

} // namespace vexa::lib
