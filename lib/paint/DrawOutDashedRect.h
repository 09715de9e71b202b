#pragma once

#include "lib/paint/BaseDrawOut.h"

namespace vexa::lib {

// Replays the spotlight frame: a veil of 0x00000F at 0.3 over everything around the frame's box (an
// even-odd hole).
class DrawOutDashedRect final : public BaseDrawOut {
protected:
    void draw() override;
};

} // namespace vexa::lib
