#pragma once

#include "framework/Event.h"

#include <QString>
#include <any>

namespace vexa::lib {

// One participant's video request or notice.
class UserVideoEvent final : public fw::EventOf<UserVideoEvent> {
public:
    static inline const QString OPEN = QStringLiteral("com.events.controller.UserVideoEvent.open");
    static inline const QString CLOSE = QStringLiteral("com.events.controller.UserVideoEvent.close");
    static inline const QString UPDATE = QStringLiteral("com.events.controller.UserVideoEvent.update");
    static inline const QString RECEIVE = QStringLiteral("com.events.controller.UserVideoEvent.RECEIVE");
    static inline const QString CHECK_CAMERA_WH =
        QStringLiteral("com.events.controller.UserVideoEvent.checkCameraWH");
    static inline const QString CHECK_SECOND_USER =
        QStringLiteral("com.events.controller.UserVideoEvent.openTheFirstUser");
    static inline const QString DISPOSE = QStringLiteral("com.events.controller.UserVideoEvent.dispose");

    UserVideoEvent(QString type, int userId, bool hide = false)
        : EventOf(std::move(type))
        , userId(userId)
        , hide(hide) {}

    int userId;
    // On UPDATE: the camera (platform::media::ICamera*) for the own stream, the live stream
    // (std::shared_ptr<Stream>) for another participant's; empty when the own stream has no camera.
    std::any value;
    // On RECEIVE: true stops receiving the participant's video, false receives it again.
    bool hide;
};

} // namespace vexa::lib
