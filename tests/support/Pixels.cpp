/*
 * Answers colour questions by visiting each pixel of a rectangle, cut to the image first.
 * shareOf() counts matches and carries the yes-or-no checks, while commonest() picks the winner
 * for the two colour searches. An empty rectangle yields a share of 0 or an invalid colour.
 */
#include "support/Pixels.h"

#include <QDir>
#include <QHash>

namespace vexa::test::pixels {

namespace {
// Each channel must pass by itself and alpha is ignored: with tolerance 12, 200 matches 212 but
// not 213.
bool near(QRgb a, const QColor& b, int tolerance) {
    return std::abs(qRed(a) - b.red()) <= tolerance && std::abs(qGreen(a) - b.green()) <= tolerance &&
           std::abs(qBlue(a) - b.blue()) <= tolerance;
}

QRect clipped(const QImage& image, const QRect& region) {
    return region.intersected(image.rect());
}

QColor commonest(const QImage& image, const QList<QPoint>& points) {
    // Buckets of 8 per channel keep antialiased edges from splitting one colour into many.
    QHash<QRgb, int> counts;
    QHash<QRgb, QRgb> sample;
    for (const QPoint& p : points) {
        const QRgb c = image.pixel(p);
        // Clearing the low three bits puts 250 and 255 both at 248, while 247 falls to 240.
        const QRgb key = qRgb(qRed(c) & ~7, qGreen(c) & ~7, qBlue(c) & ~7);
        // The bucket's first pixel stands for it, so the answer is a colour really in the picture.
        if (++counts[key] == 1) sample[key] = c;
    }
    QRgb best = 0;
    int most = -1;
    // On a tie the first bucket met wins, and QHash promises no order.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) most = it.value(), best = it.key();
    return most < 0 ? QColor() : QColor(sample.value(best));
}
} // namespace

QColor colourAt(const QImage& image, QPoint point) {
    return image.rect().contains(point) ? QColor(image.pixel(point)) : QColor();
}

double shareOf(const QImage& image, const QRect& region, const QColor& colour, int tolerance) {
    const QRect r = clipped(image, region);
    if (r.isEmpty()) return 0;
    qint64 hits = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            hits += near(image.pixel(x, y), colour, tolerance);
    // Divides by the visible area: a 10 by 10 region with four columns outside is judged on 60
    // pixels.
    return double(hits) / (qint64(r.width()) * r.height());
}

bool isMostly(const QImage& image, const QRect& region, const QColor& colour, double share, int tolerance) {
    return shareOf(image, region, colour, tolerance) >= share;
}

QColor dominantColour(const QImage& image, const QRect& region) {
    const QRect r = clipped(image, region);
    QList<QPoint> points;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            points.append({x, y});
    return commonest(image, points);
}

// A 10 by 10 region with band 6 gives 22 by 22 less 100, so 384 points; a region filling the image
// leaves none and the colour is invalid.
QColor surroundingColour(const QImage& image, const QRect& region, int band) {
    const QRect outer = clipped(image, region.adjusted(-band, -band, band, band));
    QList<QPoint> points;
    for (int y = outer.top(); y <= outer.bottom(); ++y)
        for (int x = outer.left(); x <= outer.right(); ++x)
            if (!region.contains(x, y)) points.append({x, y});
    return commonest(image, points);
}

bool differsFromBackground(const QImage& image, const QRect& region, const QColor& background, double share,
                           int tolerance) {
    // Without this an empty region, whose share is 0, would count as wholly different.
    if (clipped(image, region).isEmpty() || !background.isValid()) return false;
    return 1.0 - shareOf(image, region, background, tolerance) > share;
}

bool differsFromBackground(const QImage& image, const QRect& region, double share, int tolerance) {
    return differsFromBackground(image, region, surroundingColour(image, region), share, tolerance);
}

QString save(const QImage& image, const QString& fileName) {
    // The file name's suffix chooses the image format.
    const QString path = QDir(QStringLiteral(VEXA_BUILD_DIR)).filePath(fileName);
    return image.save(path) ? path : QString();
}

} // namespace vexa::test::pixels
