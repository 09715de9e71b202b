#pragma once

#include "framework/Event.h"
#include "lib/service/parse/system/PackSystemOut_13.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// A user's voice setting from the server (system commands 13 and 15).
class PackSystemGetVoiceSettingEvent final : public fw::Event {
public:
    static inline const QString PACK_SYSTEM_GET_VOICE_SETTING =
        QStringLiteral("PackSystemGetVoiceSettingEvent.PACK_SYSTEM_GET_VOICE_SETTING");

    explicit PackSystemGetVoiceSettingEvent(QString type, PackSystemOut_13 obj = {})
        : Event(std::move(type))
        , obj(std::move(obj)) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<PackSystemGetVoiceSettingEvent>(*this);
    }

    PackSystemOut_13 obj;
};

} // namespace vexa::lib
