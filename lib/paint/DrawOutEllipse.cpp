/*
 * Redraws the sprite as one filled ellipse; an end left of the start gives a negative width, which
 * drawEllipse normalises.
 */
#include "lib/paint/DrawOutEllipse.h"

namespace vexa::lib {

void DrawOutEllipse::draw() {
    PaintGraphics& g = sprite_->graphics();
    g.clear();
    g.beginFill(style_.color, style_.alpha);
    g.drawEllipse(record_->startX, record_->startY, record_->endX - record_->startX,
                  record_->endY - record_->startY);
    g.endFill();
}

} // namespace vexa::lib
