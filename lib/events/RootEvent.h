/*
 * Passes key and soft-keyboard notices on with one QVariant; its content depends on the type, and
 * it is invalid when the sender gives no value.
 */
#pragma once

#include "framework/Event.h"

#include <QString>
#include <QVariant>

namespace vexa::lib {

// Key and soft-keyboard notices of the application root.
class RootEvent final : public fw::EventOf<RootEvent> {
public:
    static inline const QString KEYBOARD_UP = QStringLiteral("com.events.view.RootEvent.keyBoardUp");
    static inline const QString SOFTKEYBOARD = QStringLiteral("com.events.view.RootEvent.softkeyBoard");

    explicit RootEvent(QString type, QVariant value = {})
        : EventOf(std::move(type))
        , value(std::move(value)) {}

    QVariant value;
};

} // namespace vexa::lib
