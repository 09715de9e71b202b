/*
 * Tracks the arrow's length and angle while the pointer is dragged.
 */
#include "lib/paint/DrawInArrow.h"

#include <QtMath>
#include <cmath>

namespace vexa::lib {

int DrawInArrow::juli(QPointF a, QPointF b) {
    // From (0,0) to (3,5) is 5.83, cut to 5.
    return static_cast<int>(std::hypot(b.x() - a.x(), b.y() - a.y()));
}

double DrawInArrow::jiaodu(QPointF a, QPointF b) {
    // From (0,0) to (0,5) gives 90.
    return std::atan2(b.y() - a.y(), b.x() - a.x()) * 180 / M_PI;
}

void DrawInArrow::pressStep(QPointF) {
    length_ = 0;
    rotation_ = 0;
}

void DrawInArrow::moveStep(QPointF at) {
    if (!canDraw_) return;
    const QPointF start(startX_, startY_);
    length_ = juli(start, at);
    rotation_ = jiaodu(start, at);
}

} // namespace vexa::lib
