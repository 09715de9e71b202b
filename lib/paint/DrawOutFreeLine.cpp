/*
 * Redraws the sprite as one connected stroke through the track's points.
 */
#include "lib/paint/DrawOutFreeLine.h"

namespace vexa::lib {

void DrawOutFreeLine::draw() {
    PaintGraphics& g = sprite_->graphics();
    g.clear();
    g.lineStyle(style_.thickness, style_.color, style_.alpha);
    const QList<double>& track = record_->track;
    const qsizetype points = track.size() / 2;
    // A single point gives only a moveTo, which PaintGraphics does not paint.
    for (qsizetype i = 0; i < points; ++i) {
        if (i == 0)
            g.moveTo(track[0], track[1]);
        else
            g.lineTo(track[2 * i], track[2 * i + 1]);
    }
}

} // namespace vexa::lib
