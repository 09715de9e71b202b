/*
 * Hands the decoded countdown record to listeners; the type string begins with the same
 * ReSystemSyncSettingEvent prefix as that of PackSystemSyncSettingEvent, and only the part after
 * the dot tells them apart.
 */
#pragma once

#include "framework/Event.h"
#include "lib/service/parse/system/PackSystemOut_3.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// The countdown state from the server (system command 3).
class PackSystemCountDownEvent final : public fw::EventOf<PackSystemCountDownEvent> {
public:
    static inline const QString PACK_SYSTEM_COUNT_DOWN =
        QStringLiteral("ReSystemSyncSettingEvent.PACK_SYSTEM_COUNT_DOWN");

    explicit PackSystemCountDownEvent(QString type, PackSystemOut_3 obj = {})
        : EventOf(std::move(type))
        , obj(obj) {}

    PackSystemOut_3 obj;
};

} // namespace vexa::lib
