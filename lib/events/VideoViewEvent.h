#pragma once

#include "framework/Event.h"

#include <QString>
#include <QVariant>

namespace vexa::lib {

// Requests to the video area.
class VideoViewEvent final : public fw::EventOf<VideoViewEvent> {
public:
    static inline const QString HIDE_TEACHER_VIDEO =
        QStringLiteral("com.event.view.VideoViewEvent.HIDE_TEACHER_VIDEO");
    static inline const QString SHOW_BG = QStringLiteral("com.event.view.VideoViewEvent.SHOW_BG");
    static inline const QString SHOW_TEACHER =
        QStringLiteral("com.event.view.VideoViewEvent.SHOW_TEACHER_HEAD");
    static inline const QString REMOVE_TEACHER =
        QStringLiteral("com.event.view.VideoViewEvent.REMOVE_TEACHER");
    static inline const QString UPDATE_BTNS_VISIBLE =
        QStringLiteral("com.event.view.VideoViewEvent.UPDATE_BTNS_VISIBLE");

    explicit VideoViewEvent(QString type, QVariant value = {})
        : EventOf(std::move(type))
        , value(std::move(value)) {}

    // The teacher notice's command replaces the user id with {userId, uservo} for the listeners after it.
    mutable QVariant value;
};

} // namespace vexa::lib
