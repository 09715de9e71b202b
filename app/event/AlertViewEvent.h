#pragma once

#include "framework/Event.h"

namespace vexa::app {

// Raised by the main room screen on its own bus when a button of the shared alert is tapped.
class AlertViewEvent final : public fw::EventOf<AlertViewEvent> {
public:
    static inline const QString BUTTON_TAP = QStringLiteral("app.view.AlertViewEvent.buttonTap");

    explicit AlertViewEvent(QString type, int index = -1)
        : EventOf(std::move(type))
        , index(index) {}

    // The tapped button's place in the row, from 0.
    int index = -1;
};

} // namespace vexa::app
