#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::lib {

// Asks to settle the main teacher's streams for the own room.
class MaintTeacherEvent final : public fw::Event {
public:
    static inline const QString INIT = QStringLiteral("com.talvor.events.view.MaintTeacherEvent.init");

    explicit MaintTeacherEvent(QString type = INIT)
        : Event(std::move(type)) {}
    std::unique_ptr<fw::Event> clone() const override { return std::make_unique<MaintTeacherEvent>(*this); }
};

} // namespace vexa::lib
