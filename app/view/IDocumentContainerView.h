#pragma once

#include "framework/ViewFace.h"

namespace vexa::app {

// What the mediator may do to the document panel. The panel raises
// DocumentContainerViewEvent::UPDATE_VIEW_SIZE on its own bus after a layout pass it did not cause.
class IDocumentContainerView : public virtual fw::ViewFace {
public:
    virtual void setSize(double w, double h, double scale) = 0;
    virtual void showFileBg() = 0;
    virtual void hideFileBg() = 0;
    virtual void setPaintPage(int fileId, int page) = 0;
    virtual double viewWidth() const = 0;
    virtual double viewHeight() const = 0;
    virtual int fileId() const = 0;
};

} // namespace vexa::app
