#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::lib {

// Asks to settle the main teacher's streams for the own room.
class MaintTeacherEvent final : public fw::EventOf<MaintTeacherEvent> {
public:
    static inline const QString INIT = QStringLiteral("com.talvor.events.view.MaintTeacherEvent.init");

    explicit MaintTeacherEvent(QString type = INIT)
        : EventOf(std::move(type)) {}
};

} // namespace vexa::lib
