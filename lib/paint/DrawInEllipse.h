#pragma once

#include "lib/paint/BaseDrawIn.h"

namespace vexa::lib {

// Ellipse capture: the ellipse in the box from the press to the pointer.
class DrawInEllipse : public BaseDrawIn {
public:
    DrawInEllipse()
        : BaseDrawIn(5) {}
};

} // namespace vexa::lib
