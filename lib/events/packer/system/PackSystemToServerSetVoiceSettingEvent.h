/*
 * Carries a user id and a shared voice setting, both filled after construction; until the raiser
 * sets audioSetting it is a null pointer, and userId is 0.
 */
#pragma once

#include "framework/Event.h"
#include "lib/model/vo/AudioSettingVO.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// Announces a user's own voice setting to the server.
class PackSystemToServerSetVoiceSettingEvent final
    : public fw::EventOf<PackSystemToServerSetVoiceSettingEvent> {
public:
    static inline const QString SET_VOICE_SETTING =
        QStringLiteral("PackSystemToServerSetVoiceSettingEvent.SET_VOICE_SETTING");

    explicit PackSystemToServerSetVoiceSettingEvent(QString type)
        : EventOf(std::move(type)) {}

    std::shared_ptr<AudioSettingVO> audioSetting;
    int userId = 0;
};

} // namespace vexa::lib
