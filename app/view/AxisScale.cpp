/*
 * Feeds two scale factors into the item's transform, asking for an update only when one changes.
 */
#include "app/view/AxisScale.h"

#include <QMatrix4x4>

namespace vexa::app {

void AxisScale::setFactors(double sx, double sy) {
    if (sx == sx_ && sy == sy_) return;
    sx_ = sx;
    sy_ = sy;
    update();
}

void AxisScale::applyTo(QMatrix4x4* matrix) const {
    matrix->scale(float(sx_), float(sy_));
}

} // namespace vexa::app
