#pragma once

#include "lib/paint/BaseDrawOut.h"

namespace vexa::lib {

// Replays a straight line: the style's thickness, colour and alpha from start to end.
class DrawOutStraightLine final : public BaseDrawOut {
protected:
    void draw() override;
};

} // namespace vexa::lib
