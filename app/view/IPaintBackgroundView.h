#pragma once

#include "framework/ViewFace.h"

namespace vexa::app {

// What the mediator may do to the whiteboard's page background.
class IPaintBackgroundView : public virtual fw::ViewFace {
public:
    virtual void setPaintBg(int page) = 0;
};

} // namespace vexa::app
