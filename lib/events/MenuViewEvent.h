/*
 * Reports menu clicks and asks for the hand button to be shown or hidden, told apart by the type
 * string. Two flags travel along for the types that need a state; the constructor leaves them
 * false, so the sender sets them before raising the event.
 */
#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::lib {

// Menu bar clicks and requests.
class MenuViewEvent final : public fw::EventOf<MenuViewEvent> {
public:
    static inline const QString SOUNDBTN_CLICK = QStringLiteral("event.MenuEvent.SOUNDBTN_CLICK");
    static inline const QString HANDERUPBTN_CLICK = QStringLiteral("event.MenuEvent.HANDERUPBTN_CLICK");
    static inline const QString TEACHER_CAM_CLICK = QStringLiteral("event.MenuEvent.TEACHER_CAM_CLICK");
    static inline const QString DOCUMENT_BTN_CLICK = QStringLiteral("event.MenuEvent.DOCUMENT_BTN_CLICK");
    static inline const QString MOVIE_BTN_CLICK = QStringLiteral("event.MenuEvent.MOVIE_BTN_CLICK");
    static inline const QString BLACKBORD_CLICK = QStringLiteral("event.MenuEvent.BLACKBORD_CLICK");
    static inline const QString SHOW_HANDSUP_BTN = QStringLiteral("event.MenuEvent.SHOW_HANDSUP_BTN");
    static inline const QString HIDE_HANDSUP_BTN = QStringLiteral("event.MenuEvent.HIDE_HANDSUP_BTN");

    explicit MenuViewEvent(QString type)
        : EventOf(std::move(type)) {}

    // An event built from its type alone reads as off, so a sender that means on must say so.
    bool isOn = false;
    bool isHanderUp = false;
};

} // namespace vexa::lib
