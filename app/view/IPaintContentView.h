#pragma once

#include "framework/ViewFace.h"

namespace vexa::app {

// What the mediator may do to the whiteboard panel.
class IPaintContentView : public virtual fw::ViewFace {
public:
    // Document fits never rescale the whiteboard: this does nothing.
    virtual void setSize(double w, double h, double scale) = 0;
    virtual void setPaintPage(int fileId, int page) = 0;
    virtual void clearPaintSprite() = 0;
};

} // namespace vexa::app
