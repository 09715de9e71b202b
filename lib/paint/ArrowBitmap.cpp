/*
 * Redraws a filled arrow outline each time its length is set.
 */
#include "lib/paint/ArrowBitmap.h"

#include <QPolygonF>

namespace vexa::lib {

void ArrowBitmap::setWidth(double length) {
    // No shorter than the head: 10 becomes 20, leaving no shaft.
    length_ = qMax(length, arrowW);
    const double b = length_ - arrowW;
    PaintGraphics& g = graphics();
    g.clear();
    g.beginFill(color_, alpha_);
    g.drawPolygon(
        QPolygonF({{0, 0}, {b, line}, {b, arrow}, {b + arrowW, 0}, {b, -arrow}, {b, -line}, {0, 0}}));
    g.endFill();
}

} // namespace vexa::lib
