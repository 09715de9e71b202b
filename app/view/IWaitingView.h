#pragma once

#include "framework/ViewFace.h"

#include <QString>

namespace vexa::app {

// What the mediator may do to the waiting screen.
class IWaitingView : public virtual fw::ViewFace {
public:
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
};

} // namespace vexa::app
