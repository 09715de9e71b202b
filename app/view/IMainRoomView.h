#pragma once

#include "framework/ViewFace.h"

#include <QString>
#include <QStringList>

namespace vexa::app {

// What the mediator may do to the main room screen. A tap on an alert button comes back as
// AlertViewEvent::BUTTON_TAP on the view's own bus.
class IMainRoomView : public virtual fw::ViewFace {
public:
    virtual void setBackground(const QString& url) = 0;

    // Shows the one shared alert modal over the room, replacing any alert already up. One label
    // fills the button row, two share it.
    virtual void showAlert(const QString& title, const QString& text, const QStringList& buttonLabels) = 0;
    virtual void closeAlert() = 0;
};

} // namespace vexa::app
