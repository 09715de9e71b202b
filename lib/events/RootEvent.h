#pragma once

#include "framework/Event.h"

#include <QString>
#include <QVariant>

namespace vexa::lib {

// Key and soft-keyboard notices of the application root.
class RootEvent final : public fw::Event {
public:
    static inline const QString KEYBOARD_UP = QStringLiteral("com.events.view.RootEvent.keyBoardUp");
    static inline const QString SOFTKEYBOARD = QStringLiteral("com.events.view.RootEvent.softkeyBoard");

    explicit RootEvent(QString type, QVariant value = {})
        : Event(std::move(type))
        , value(std::move(value)) {}
    std::unique_ptr<fw::Event> clone() const override { return std::make_unique<RootEvent>(*this); }

    QVariant value;
};

} // namespace vexa::lib
