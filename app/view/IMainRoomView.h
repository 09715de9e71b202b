#pragma once

#include "framework/ViewFace.h"

#include <QString>

namespace vexa::app {

// What the mediator may do to the main room screen.
class IMainRoomView : public virtual fw::ViewFace {
public:
    virtual void setBackground(const QString& url) = 0;
};

} // namespace vexa::app
