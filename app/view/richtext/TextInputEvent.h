#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::app {

// Raised on a rich text input and heard by its owner, never on the bus.
class TextInputEvent final : public fw::EventOf<TextInputEvent> {
public:
    static inline const QString SUBMIT = QStringLiteral("textInput_submit");
    static inline const QString FOCUS_IN = QStringLiteral("textInput_focusIn");
    static inline const QString FOCUS_OUT = QStringLiteral("textInput_focusOut");
    static inline const QString CHANGED = QStringLiteral("textInput_changed");
    static inline const QString CANCEL = QStringLiteral("textInput_cancel");

    explicit TextInputEvent(QString type, bool bubbles = false)
        : EventOf(std::move(type))
        , bubbles(bubbles) {}

    bool bubbles;
};

} // namespace vexa::app
