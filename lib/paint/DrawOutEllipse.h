#pragma once

#include "lib/paint/BaseDrawOut.h"

namespace vexa::lib {

// Replays an ellipse filled with the style's colour and alpha, inscribed in the box of the two corners.
class DrawOutEllipse final : public BaseDrawOut {
protected:
    void draw() override;
};

} // namespace vexa::lib
