#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::lib {

// Clears what belonged to the room being left, before the models take the new layout.
class ResetEvent final : public fw::EventOf<ResetEvent> {
public:
    static inline const QString RESET = QStringLiteral("com.talvor.events.controller.ResetEvent.reset");

    explicit ResetEvent(QString type = RESET)
        : EventOf(std::move(type)) {}
};

} // namespace vexa::lib
