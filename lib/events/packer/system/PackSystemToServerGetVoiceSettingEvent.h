/*
 * Carries the id of the user whose setting is wanted; the answer comes back under the different
 * type string of PackSystemGetVoiceSettingEvent, so request and reply need separate listeners.
 */
#pragma once

#include "framework/Event.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// Asks the server for a user's voice setting.
class PackSystemToServerGetVoiceSettingEvent final
    : public fw::EventOf<PackSystemToServerGetVoiceSettingEvent> {
public:
    static inline const QString GET_VOICE_SETTING =
        QStringLiteral("PackSystemToServerGetVoiceSettingEvent.GET_VOICE_SETTING");

    explicit PackSystemToServerGetVoiceSettingEvent(QString type, int uId = 0)
        : EventOf(std::move(type))
        , uId(uId) {}

    int uId;
};

} // namespace vexa::lib
