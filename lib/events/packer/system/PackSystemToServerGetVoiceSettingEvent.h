#pragma once

#include "framework/Event.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// Asks the server for a user's voice setting.
class PackSystemToServerGetVoiceSettingEvent final : public fw::Event {
public:
    static inline const QString GET_VOICE_SETTING =
        QStringLiteral("PackSystemToServerGetVoiceSettingEvent.GET_VOICE_SETTING");

    explicit PackSystemToServerGetVoiceSettingEvent(QString type, int uId = 0)
        : Event(std::move(type))
        , uId(uId) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<PackSystemToServerGetVoiceSettingEvent>(*this);
    }

    int uId;
};

} // namespace vexa::lib
