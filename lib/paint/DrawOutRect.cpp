/*
 * Redraws the sprite as one filled box; an x going from 100 to 40 still covers 40 to 100.
 */
#include "lib/paint/DrawOutRect.h"

namespace vexa::lib {

void DrawOutRect::draw() {
    PaintGraphics& g = sprite_->graphics();
    g.clear();
    g.beginFill(style_.color, style_.alpha);
    g.drawRect(record_->startX, record_->startY, record_->endX - record_->startX,
               record_->endY - record_->startY);
    g.endFill();
}

} // namespace vexa::lib
