/*
 * Collects the pointer's path as a flat list of x, y pairs, begun by the press, and adds it to the
 * base record when the data is asked for.
 */
#include "lib/paint/DrawInFreeLine.h"

#include <algorithm>

namespace vexa::lib {

PaintVO DrawInFreeLine::getData() const {
    PaintVO record = BaseDrawIn::getData();
    record.track = track_;
    return record;
}

void DrawInFreeLine::pressStep(QPointF at) {
    track_ = {at.x(), at.y()};
}

void DrawInFreeLine::moveStep(QPointF at) {
    if (!canDraw_) return;
    if (!inside(at)) {
        // The point outside is not appended to the track, only passed on.
        commonRelease(at);
        return;
    }
    track_ << at.x() << at.y();
}

QSizeF DrawInFreeLine::extent() const {
    if (track_.size() < 2) return {};
    double left = track_[0], right = track_[0], top = track_[1], bottom = track_[1];
    for (qsizetype i = 0; i + 1 < track_.size(); i += 2) {
        left = std::min(left, track_[i]);
        right = std::max(right, track_[i]);
        top = std::min(top, track_[i + 1]);
        bottom = std::max(bottom, track_[i + 1]);
    }
    // The points (5, 5) and (35, 45) measure 30 by 40.
    return QSizeF(right - left, bottom - top);
}

} // namespace vexa::lib
