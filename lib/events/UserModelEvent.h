#pragma once

#include "framework/Event.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// Registry notices: a participant removed (with the head count left) and the video-user count.
class UserModelEvent final : public fw::EventOf<UserModelEvent> {
public:
    static inline const QString BE_REMOVED = QStringLiteral("com.talvor.user.events.UserModelEvent.removed");
    static inline const QString UPDATE_VIDEO_USER_NUM =
        QStringLiteral("com.talvor.user.events.UserModelEvent.updateVideoUserNum");

    explicit UserModelEvent(QString type)
        : EventOf(std::move(type)) {}

    int userId = 0;
    int videoNum = 0;
    int meetingUserNums = 0;
};

} // namespace vexa::lib
