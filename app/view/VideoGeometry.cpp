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

QRectF VideoGeometry::pictureFit(QSizeF area, QSizeF reference) {
    if (!usable(reference) || !usable(area)) return {};
    const double scale = fitScale(area, reference);
    const double w = reference.width() * scale;
    const double h = reference.height() * scale;
    return {(area.width() - w) / 2, 0, w, h};
}

QRectF VideoGeometry::mediaViewport(QSizeF window, QSizeF area, QSizeF movie) {
    if (!usable(movie) || !usable(window) || !usable(area)) return {};
    const double scale = fitScale(window, movie);
    const double w = movie.width() * scale;
    const double h = movie.height() * scale;
    const double x = (window.width() - w) / 2;
    const bool portrait = std::trunc(window.height() - window.width()) > 0;
    const double y =
        portrait ? (window.width() * area.height() / area.width() - h) / 2 : (window.height() - h) / 2;
    return {x, y, w, h};
}

QRectF VideoGeometry::mediaArea(QSizeF area, QSizeF movie) {
    if (!usable(movie) || !usable(area)) return {};
    const double scale = fitScale(area, movie);
    const double w = movie.width() * scale;
    const double h = movie.height() * scale;
    return {(area.width() - w) / 2, (area.height() - h) / 2, w, h};
}

QRectF VideoGeometry::frameHole(QRectF mediaArea) {
    return {mediaArea.x(), mediaArea.y() + 1, mediaArea.width(), mediaArea.height() - 2};
}

double VideoGeometry::progressPercent(double seconds, int countTime) {
    if (countTime <= 0 || !std::isfinite(seconds)) return 0;
    return std::clamp(100.0 * std::trunc(seconds) / countTime, 0.0, 100.0);
}

double VideoGeometry::headWidth(double areaHeight, double top, double bottom) {
    return areaHeight - std::trunc(top) - std::trunc(bottom);
}

} // namespace vexa::app
