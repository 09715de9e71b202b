#pragma once

#include "lib/paint/IDrawLineOutput.h"
#include "lib/paint/PaintSprite.h"

namespace vexa::lib {

// The common part of the replay tools: finds the element's display object on the layer by its id,
// removes it for a delete record, or makes it, names it and places it; then the kind draws.
class BaseDrawOut : public IDrawLineOutput {
public:
    void setData(const PaintVOPtr& record) override;
    void setStage(DisplayNode* layer) override { stage_ = layer; }
    void mouseIcon(const DisplayNodePtr& picture) override { mouseIcon_ = picture; }
    void isDoc(bool onDocument) override { isDoc_ = onDocument; }

protected:
    // Draws the kept record into sprite_ (never called without one).
    virtual void draw() {}
    // The common step; false when nothing is to be drawn (no record, no layer or a delete).
    bool place(const PaintVOPtr& record);
    PaintSpritePtr findSprite(double paintId) const;

    DisplayNode* stage_ = nullptr;
    PaintSpritePtr sprite_;
    PaintVOPtr record_;
    PaintStyleVO style_;
    DisplayNodePtr mouseIcon_;
    bool isDoc_ = false;
};

} // namespace vexa::lib
