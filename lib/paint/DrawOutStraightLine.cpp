/*
 * Redraws the sprite as one stroke, left open because PaintGraphics paints an unfinished stroke as
 * it stands.
 */
#include "lib/paint/DrawOutStraightLine.h"

namespace vexa::lib {

void DrawOutStraightLine::draw() {
    PaintGraphics& g = sprite_->graphics();
    g.clear();
    g.lineStyle(style_.thickness, style_.color, style_.alpha);
    g.moveTo(record_->startX, record_->startY);
    g.lineTo(record_->endX, record_->endY);
}

} // namespace vexa::lib
