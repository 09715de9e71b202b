#pragma once

#include "lib/paint/BaseDrawOut.h"

namespace vexa::lib {

// Replays a rectangle filled with the style's colour and alpha, without outline, between the two corners.
class DrawOutRect final : public BaseDrawOut {
protected:
    void draw() override;
};

} // namespace vexa::lib
