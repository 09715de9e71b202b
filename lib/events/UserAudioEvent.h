#pragma once

#include "framework/Event.h"

#include <QString>
#include <any>

namespace vexa::lib {

// One participant's audio request or notice.
class UserAudioEvent final : public fw::EventOf<UserAudioEvent> {
public:
    static inline const QString OPEN = QStringLiteral("com.events.controller.UserAudioEvent.open");
    static inline const QString CLOSE = QStringLiteral("com.events.controller.UserAudioEvent.close");
    static inline const QString UPDATE = QStringLiteral("com.events.controller.UserAudioEvent.update");
    static inline const QString DISPOSE = QStringLiteral("com.events.controller.UserAudioEvent.dispose");
    static inline const QString RECEIVE = QStringLiteral("com.events.controller.UserAudioEvent.receive");
    static inline const QString CHANGE_SOUND_VOLUME =
        QStringLiteral("com.events.controller.UserAudioEvent.changeSoundVolume");
    static inline const QString UPDATE_INFO =
        QStringLiteral("com.events.controller.UserAudioEvent.udpateInfo");

    UserAudioEvent(QString type, int userId)
        : EventOf(std::move(type))
        , userId(userId) {}

    int userId;
    // On UPDATE: the microphone (platform::media::IMicrophone*) for the own stream, the live stream
    // (std::shared_ptr<Stream>) for another participant's.
    std::any value;
};

} // namespace vexa::lib
