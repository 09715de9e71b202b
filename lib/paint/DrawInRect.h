#pragma once

#include "lib/paint/BaseDrawIn.h"

namespace vexa::lib {

// Rectangle capture: the box from the press to the pointer, filled with the pen's colour.
class DrawInRect : public BaseDrawIn {
public:
    DrawInRect()
        : BaseDrawIn(2) {}
};

} // namespace vexa::lib
