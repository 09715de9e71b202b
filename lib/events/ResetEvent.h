#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::lib {

// Clears what belonged to the room being left, before the models take the new layout.
class ResetEvent final : public fw::Event {
public:
    static inline const QString RESET = QStringLiteral("com.talvor.events.controller.ResetEvent.reset");

    explicit ResetEvent(QString type = RESET)
        : Event(std::move(type)) {}
    std::unique_ptr<fw::Event> clone() const override { return std::make_unique<ResetEvent>(*this); }
};

} // namespace vexa::lib
