#pragma once

#include "lib/paint/BaseDrawIn.h"

namespace vexa::lib {

// Straight line capture: from the press to the pointer; leaving the layer ends the line there.
class DrawInStraightLine : public BaseDrawIn {
public:
    DrawInStraightLine()
        : BaseDrawIn(1) {}

protected:
    void moveStep(QPointF at) override {
        if (canDraw_ && !inside(at)) commonRelease(at);
    }
};

} // namespace vexa::lib
