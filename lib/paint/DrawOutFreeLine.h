#pragma once

#include "lib/paint/BaseDrawOut.h"

namespace vexa::lib {

// Replays a free line along its track of x, y pairs (an odd last value is ignored).
class DrawOutFreeLine final : public BaseDrawOut {
protected:
    void draw() override;
};

} // namespace vexa::lib
