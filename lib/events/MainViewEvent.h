/*
 * Pairs one request or swipe type with a single QVariant. What the variant holds is an agreement
 * between sender and listener that the compiler can't check, so a change on one side needs the
 * same change on the other.
 */
#pragma once

#include "framework/Event.h"

#include <QString>
#include <QVariant>

namespace vexa::lib {

// Requests to the main room screen and its swipe notices.
class MainViewEvent final : public fw::EventOf<MainViewEvent> {
public:
    static inline const QString CHANGE_VIEWS_VISIBLE =
        QStringLiteral("com.event.view.MainViewEvent.changeViewsVisible");
    static inline const QString SHOW_VIDEO_VIEW =
        QStringLiteral("com.event.view.MainViewEvent.showVideoView");
    static inline const QString UPDATE_BG = QStringLiteral("com.event.view.MainViewEvent.updateBg");
    static inline const QString SWIPE_RIGHT = QStringLiteral("com.event.view.MainViewEvent.swipeRight");
    static inline const QString SWIPE_LEFT = QStringLiteral("com.event.view.MainViewEvent.swipeLeft");
    static inline const QString SWIPE_UP = QStringLiteral("com.event.view.MainViewEvent.swipeUp");
    static inline const QString SWIPE_DOWN = QStringLiteral("com.event.view.MainViewEvent.swipeDown");

    explicit MainViewEvent(QString type, QVariant value = {})
        : EventOf(std::move(type))
        , value(std::move(value)) {}

    // Invalid when the sender passed nothing. toBool() then gives false, just as for a false that
    // was really sent, so use isValid() where the two must differ.
    QVariant value;
};

} // namespace vexa::lib
