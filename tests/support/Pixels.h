#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

// Questions about a rendered picture of the window, so a screen test asserts what a participant
// would see. Colours compare per channel within a tolerance (0 to 255).
namespace vexa::test::pixels {

QColor colourAt(const QImage& image, QPoint point);
// The share (0 to 1) of the region's pixels within `tolerance` of `colour`.
double shareOf(const QImage& image, const QRect& region, const QColor& colour, int tolerance = 12);
// Whether at least `share` of the region is within `tolerance` of `colour`.
bool isMostly(const QImage& image, const QRect& region, const QColor& colour, double share = 0.9,
              int tolerance = 12);
// The commonest colour of the region (quantised to the tolerance grid).
QColor dominantColour(const QImage& image, const QRect& region);
// The commonest colour of a band a few pixels wide just outside the region: what lies around it.
QColor surroundingColour(const QImage& image, const QRect& region, int band = 6);
// Whether the region stands out from `background`: more than `share` of its pixels are not within
// `tolerance` of it. Without a colour, the background is the surrounding colour.
bool differsFromBackground(const QImage& image, const QRect& region, const QColor& background,
                           double share = 0.3, int tolerance = 12);
bool differsFromBackground(const QImage& image, const QRect& region, double share = 0.3, int tolerance = 12);
// Saves the picture under the build folder for a person to look at; returns its path (empty when
// saving failed).
QString save(const QImage& image, const QString& fileName);

} // namespace vexa::test::pixels
