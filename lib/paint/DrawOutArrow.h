#pragma once

#include "lib/paint/BaseDrawOut.h"

namespace vexa::lib {

// Replays an arrow: an ArrowBitmap child named "arrow" at the start point, turned towards the end.
class DrawOutArrow final : public BaseDrawOut {
public:
    // Distance from one point to another, cut to a whole number; the angle between them in degrees.
    static int juli(double x1, double y1, double x2, double y2);
    static double jiaodu(double x1, double y1, double x2, double y2);

protected:
    void draw() override;
};

} // namespace vexa::lib
