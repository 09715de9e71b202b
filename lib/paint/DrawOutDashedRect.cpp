/*
 * Draws a large box and the frame's box within one fill, so the even-odd rule leaves the frame
 * clear.
 */
#include "lib/paint/DrawOutDashedRect.h"

namespace vexa::lib {

void DrawOutDashedRect::draw() {
    double w = 2000, h = 2000;
    if (sprite_->parent() == stage_ && stage_->displaySize.isValid()) {
        w = stage_->displaySize.width();
        h = stage_->displaySize.height();
    }
    PaintGraphics& g = sprite_->graphics();
    g.clear();
    g.beginFill(0x00000F, 0.3);
    // For 2000 by 2000 the veil runs from -2000 to 4000 on both axes.
    g.drawRect(-w, -h, 3 * w, 3 * h);
    g.drawRect(record_->startX, record_->startY, record_->endX - record_->startX,
               record_->endY - record_->startY);
    g.endFill();
}

} // namespace vexa::lib
