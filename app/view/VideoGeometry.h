#pragma once

#include <QRectF>
#include <QSizeF>

namespace vexa::app {

// Where the video area puts its pictures. Pure functions of the sizes involved.
class VideoGeometry {
public:
    // A camera or screen picture of the reference size, scaled to fit the area, centred across and
    // top-aligned.
    static QRectF pictureFit(QSizeF area, QSizeF reference);
    // The media video's viewport in window coordinates: fitted to the window; in a window taller
    // than wide it is centred on the height the area's shape gives the window's width.
    static QRectF mediaViewport(QSizeF window, QSizeF area, QSizeF movie);
    // The media video in the area's coordinates: fitted and centred both ways.
    static QRectF mediaArea(QSizeF area, QSizeF movie);
    // The hole the black frame leaves over an accelerated video: one pixel in from top and bottom.
    static QRectF frameHole(QRectF mediaArea);
    // The fill of the progress bar in percent: whole seconds of the duration, 0 without a duration
    // that is a positive number, never outside 0 to 100.
    static double progressPercent(double seconds, int countTime);
    // The teacher head's width: the area's height less its top and bottom offsets, each cut to a
    // whole number.
    static double headWidth(double areaHeight, double top, double bottom);
};

} // namespace vexa::app
