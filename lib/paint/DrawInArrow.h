#pragma once

#include "lib/paint/BaseDrawIn.h"

namespace vexa::lib {

// Arrow capture: an arrow from the press, as long as the distance to the pointer and turned
// towards it.
class DrawInArrow : public BaseDrawIn {
public:
    DrawInArrow()
        : BaseDrawIn(8) {}

    // The distance of two points, fraction cut off.
    static int juli(QPointF a, QPointF b);
    // The angle from a to b in degrees.
    static double jiaodu(QPointF a, QPointF b);

    double arrowLength() const { return length_; }
    double arrowRotation() const { return rotation_; }

protected:
    void pressStep(QPointF) override;
    void moveStep(QPointF at) override;

private:
    double length_ = 0;
    double rotation_ = 0;
};

} // namespace vexa::lib
