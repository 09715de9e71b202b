/*
 * Carries clicks and state changes of the chat bar as one event class. The type string selects the
 * action, and the payload fields are shared by all the types, so raiser and listener have to agree
 * on which field a type uses.
 */
#pragma once

#include "framework/Event.h"

#include <QString>
#include <QVariant>

namespace vexa::lib {

// Chat bar buttons and switches.
class ChatToolBarViewEvent final : public fw::EventOf<ChatToolBarViewEvent> {
public:
    static inline const QString CLICK_SMILEYBTN =
        QStringLiteral("event.chatToolBarViewEvent.Click_SmileyBtn");
    static inline const QString CLICK_MAGICBTN = QStringLiteral("event.chatToolBarViewEvent.Click_MagicBtn");
    static inline const QString CLICK_SAVEBTN = QStringLiteral("event.chatToolBarViewEvent.Click_Save");
    static inline const QString CLICK_FONTBTN = QStringLiteral("event.chatToolBarViewEvent.Click_FontBtn");
    static inline const QString CLICK_SEARCHBTN =
        QStringLiteral("event.chatToolBarViewEvent.Click_SearchBtn");
    static inline const QString UPDATA_BTN = QStringLiteral("event.chatToolBarViewEvent.Updata_Btn");
    static inline const QString CLICK_ROST_BTN = QStringLiteral("event.chatToolBarViewEvent.CLICK_ROST_BTN");
    static inline const QString CLICK_LAUGH_BTN =
        QStringLiteral("event.chatToolBarViewEvent.CLICK_LAUGH_BTN");
    static inline const QString ITEM_DEL_CLICK = QStringLiteral("event.chatToolBarViewEvent.ITEM_DEL_CLICK");
    static inline const QString SMILE_ITEM_CLICK =
        QStringLiteral("event.chatToolBarViewEvent.SMILE_ITEM_CLICK");
    static inline const QString BIAO_ZHU_UPDATA_BTN =
        QStringLiteral("event.chatToolBarViewEvent.BIAO_ZHU_UPDATA_BTN");
    // The text differs from the constant's name here and for the next one, so search for the
    // constant to find its uses.
    static inline const QString NEED_ENABLED_CHAT =
        QStringLiteral("event.chatToolBarViewEvent.needEnabledChat");
    static inline const QString NEED_ENABLED_MAGIC =
        QStringLiteral("event.chatToolBarViewEvent.needEnabledMagic");

    // Only value can be given on construction; btnId and faceName are set on the object before it
    // is dispatched.
    explicit ChatToolBarViewEvent(QString type, QVariant value = {})
        : EventOf(std::move(type))
        , value(std::move(value)) {}

    // Untyped, so a listener has to convert it to the type that the raiser stored; it is invalid
    // when none was given.
    QVariant value;
    // Stays 0 when the raiser sets nothing, so 0 cannot be told from an unset button.
    int btnId = 0;
    QString faceName;
};

} // namespace vexa::lib
