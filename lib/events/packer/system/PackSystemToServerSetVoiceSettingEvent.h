#pragma once

#include "framework/Event.h"
#include "lib/model/vo/AudioSettingVO.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// Announces a user's own voice setting to the server.
class PackSystemToServerSetVoiceSettingEvent final : public fw::Event {
public:
    static inline const QString SET_VOICE_SETTING =
        QStringLiteral("PackSystemToServerSetVoiceSettingEvent.SET_VOICE_SETTING");

    explicit PackSystemToServerSetVoiceSettingEvent(QString type)
        : Event(std::move(type)) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<PackSystemToServerSetVoiceSettingEvent>(*this);
    }

    std::shared_ptr<AudioSettingVO> audioSetting;
    int userId = 0;
};

} // namespace vexa::lib
