/*
 * Turns sizes and times into rectangles, sizes and percentages for the video area, keeping no
 * state, so equal inputs give equal results.
 */
#include "app/view/VideoGeometry.h"

#include <algorithm>
#include <cmath>

namespace vexa::app {

namespace {
double fitScale(QSizeF box, QSizeF content) {
    return std::min(box.width() / content.width(), box.height() / content.height());
}
bool usable(QSizeF s) {
    return s.width() > 0 && s.height() > 0;
}
} // namespace

// The smaller of the two side ratios wins, so nothing is cropped. An area of 1000 x 600 with a 240
// x 240 reference scales by 2.5 to 600 x 600 at x 200, y 0.
QRectF VideoGeometry::pictureFit(QSizeF area, QSizeF reference) {
    if (!usable(reference) || !usable(area)) return {};
    const double scale = fitScale(area, reference);
    const double w = reference.width() * scale;
    const double h = reference.height() * scale;
    return {(area.width() - w) / 2, 0, w, h};
}

QSizeF VideoGeometry::cameraReference(QSizeF configured, QSizeF decoded) {
    return usable(decoded) ? decoded : configured;
}

QSizeF VideoGeometry::screenReference(QSizeF announced, QSizeF decoded) {
    return usable(decoded) ? decoded : announced;
}

QRectF VideoGeometry::mediaArea(QSizeF area, QSizeF movie) {
    if (!usable(movie) || !usable(area)) return {};
    const double scale = fitScale(area, movie);
    const double w = movie.width() * scale;
    const double h = movie.height() * scale;
    return {(area.width() - w) / 2, (area.height() - h) / 2, w, h};
}

// NaN is turned away first because the clamp would let it through. 59.9 s of 120 counts as 59 and
// gives about 49.2.
double VideoGeometry::progressPercent(double seconds, int countTime) {
    if (countTime <= 0 || !std::isfinite(seconds)) return 0;
    return std::clamp(100.0 * std::trunc(seconds) / countTime, 0.0, 100.0);
}

double VideoGeometry::headWidth(double areaHeight, double top, double bottom) {
    return areaHeight - std::trunc(top) - std::trunc(bottom);
}

} // namespace vexa::app
