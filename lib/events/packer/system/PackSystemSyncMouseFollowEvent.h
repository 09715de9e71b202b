/*
 * Hands the decoded pointer record to listeners by value; when the event is built from a type
 * alone, obj is a default record, so a listener gets no sign that none was given.
 */
#pragma once

#include "framework/Event.h"
#include "lib/service/parse/system/PackSystemOut_12.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// The teacher's pointer (system command 12).
class PackSystemSyncMouseFollowEvent final : public fw::EventOf<PackSystemSyncMouseFollowEvent> {
public:
    static inline const QString PACK_SYSTEM_SYNC_MOUSE_FOLLOW =
        QStringLiteral("PackSystemSyncMouseFollowEvent.PACK_SYSTEM_SYNC_MOUSE_FOLLOW");

    explicit PackSystemSyncMouseFollowEvent(QString type, PackSystemOut_12 obj = {})
        : EventOf(std::move(type))
        , obj(obj) {}

    PackSystemOut_12 obj;
};

} // namespace vexa::lib
