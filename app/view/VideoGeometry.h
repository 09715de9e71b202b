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
    // The shape a camera picture is fitted by: the decoded picture's own size once one has come and
    // it differs from the configured reference, so every stream keeps its shape; the reference
    // until then.
    static QSizeF cameraReference(QSizeF configured, QSizeF decoded);
    // Likewise for a shared screen: the decoded picture's size once one has come, so a wide screen is
    // not squeezed into the size its notice announces (always 1024 x 768); that size until then.
    static QSizeF screenReference(QSizeF announced, QSizeF decoded);
    // The media video in the area's coordinates: fitted and centred both ways.
    static QRectF mediaArea(QSizeF area, QSizeF movie);
    // The fill of the progress bar in percent: whole seconds of the duration, 0 without a duration
    // that is a positive number, never outside 0 to 100.
    static double progressPercent(double seconds, int countTime);
    // The teacher head's width: the area's height less its top and bottom offsets, each cut to a
    // whole number.
    static double headWidth(double areaHeight, double top, double bottom);
};

} // namespace vexa::app
