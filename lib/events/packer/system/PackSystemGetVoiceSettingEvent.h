/*
 * Hands a decoded voice setting to listeners, using one record type for both commands, so a
 * listener cannot tell from the type string or the record's class which of the two brought it.
 */
#pragma once

#include "framework/Event.h"
#include "lib/service/parse/system/PackSystemOut_13.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// A user's voice setting from the server (system commands 13 and 15).
class PackSystemGetVoiceSettingEvent final : public fw::EventOf<PackSystemGetVoiceSettingEvent> {
public:
    static inline const QString PACK_SYSTEM_GET_VOICE_SETTING =
        QStringLiteral("PackSystemGetVoiceSettingEvent.PACK_SYSTEM_GET_VOICE_SETTING");

    explicit PackSystemGetVoiceSettingEvent(QString type, PackSystemOut_13 obj = {})
        : EventOf(std::move(type))
        , obj(std::move(obj)) {}

    PackSystemOut_13 obj;
};

} // namespace vexa::lib
