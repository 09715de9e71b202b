#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::app {

// Raised on a rich text input and heard by its owner, never on the bus.
class TextInputEvent final : public fw::Event {
public:
    static inline const QString SUBMIT = QStringLiteral("textInput_submit");
    static inline const QString FOCUS_IN = QStringLiteral("textInput_focusIn");
    static inline const QString FOCUS_OUT = QStringLiteral("textInput_focusOut");
    static inline const QString CHANGED = QStringLiteral("textInput_changed");
    static inline const QString CANCEL = QStringLiteral("textInput_cancel");

    explicit TextInputEvent(QString type, bool bubbles = false)
        : Event(std::move(type))
        , bubbles(bubbles) {}
    std::unique_ptr<fw::Event> clone() const override { return std::make_unique<TextInputEvent>(*this); }

    bool bubbles;
};

} // namespace vexa::app
