/*
 * Describes display filters as plain variant maps and stores them on an object, so nothing is
 * drawn here. A call that adds a filter builds one map and hands it to setOnly, which wraps it in
 * a one-element list, so a second call displaces the first instead of stacking on it. toGrayscale
 * stands apart: it rewrites an image's own pixels, which recover cannot undo.
 */
#include "lib/utils/ColorUtil.h"

#include <QObject>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace vexa::lib {

namespace {
// The same three weights fill each colour row, so red, green and blue come out equal and the
// result is grey; the last row passes alpha through unchanged.
QVariantList matrix(double r, double g, double b, double offset) {
    QVariantList m;
    for (int row = 0; row < 3; ++row)
        m << r << g << b << 0.0 << offset;
    m << 0.0 << 0.0 << 0.0 << 1.0 << 0.0;
    return m;
}

// A null target is ignored, so the public operations need no check of their own.
void setOnly(QObject* target, const QVariantMap& filter) {
    if (target) target->setProperty(ColorUtil::FILTERS, QVariantList{filter});
}

QVariantMap colorMatrix(const QVariantList& m) {
    return {{QStringLiteral("type"), QStringLiteral("colorMatrix")}, {QStringLiteral("matrix"), m}};
}

QVariantMap glow(quint32 color, double alpha, double blurX, double blurY, double strength, int quality,
                 bool inner, bool knockout) {
    return {{QStringLiteral("type"), QStringLiteral("glow")},
            {QStringLiteral("color"), color},
            {QStringLiteral("alpha"), alpha},
            {QStringLiteral("blurX"), blurX},
            {QStringLiteral("blurY"), blurY},
            {QStringLiteral("strength"), strength},
            {QStringLiteral("quality"), quality},
            {QStringLiteral("inner"), inner},
            {QStringLiteral("knockout"), knockout}};
}
} // namespace

// The weights add up to 1, so white stays at 255 and black at 0.
QVariantList ColorUtil::greyMatrix() {
    return matrix(0.3086, 0.6094, 0.082, 0);
}

// These are greyMatrix's weights times 0.8 (0.3086 becomes 0.24688) plus an offset: white lands at
// 0.8 * 255 + 12.7 = 216.7 and black at 12.7, which narrows the contrast.
QVariantList ColorUtil::fainterGreyMatrix() {
    return matrix(0.24688, 0.48752, 0.0656, 12.7);
}

QVariantList ColorUtil::grayscaleMatrix() {
    return matrix(0.212671, 0.71516, 0.072169, 0);
}

void ColorUtil::discoloration(QObject* target) {
    setOnly(target, colorMatrix(greyMatrix()));
}

void ColorUtil::discoloration2(QObject* target) {
    setOnly(target, colorMatrix(fainterGreyMatrix()));
}

void ColorUtil::doGlowFilter(QObject* target) {
    setOnly(target, glow(0x000000, 0.2, 3, 3, 15, 3, false, false));
}

void ColorUtil::doGlowFilter2(QObject* target, quint32 color, double alpha, double blurX, double blurY,
                              double strength, int quality, bool inner, bool knockout) {
    setOnly(target, glow(color, alpha, blurX, blurY, strength, quality, inner, knockout));
}

void ColorUtil::doDropShadowFilter(QObject* target) {
    setOnly(target, {{QStringLiteral("type"), QStringLiteral("dropShadow")},
                     {QStringLiteral("distance"), 3.0},
                     {QStringLiteral("angle"), 45.0},
                     {QStringLiteral("color"), 0x000000u},
                     {QStringLiteral("alpha"), 0.2},
                     {QStringLiteral("blurX"), 8.0},
                     {QStringLiteral("blurY"), 8.0},
                     {QStringLiteral("strength"), 3.0},
                     {QStringLiteral("quality"), 1},
                     {QStringLiteral("inner"), false},
                     {QStringLiteral("knockout"), false},
                     {QStringLiteral("hideObject"), false}});
}

void ColorUtil::recover(QObject* target) {
    if (target) target->setProperty(FILTERS, QVariantList{});
}

// An object that never had a filter gives an empty list, the same answer as after recover.
QVariantList ColorUtil::filters(const QObject* target) {
    return target ? target->property(FILTERS).toList() : QVariantList{};
}

void ColorUtil::toGrayscale(QImage& image) {
    if (image.isNull()) return;
    // The loop reads each pixel as a 32-bit QRgb, so other formats are converted first; the
    // caller's image keeps the new format.
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32)
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const QVariantList m = grayscaleMatrix();
    const double wr = m[0].toDouble(), wg = m[1].toDouble(), wb = m[2].toDouble();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            // Pure red (255, 0, 0) gives 0.212671 * 255 = 54.2, so 54 in all three channels.
            const int grey =
                std::clamp(int(std::lround(wr * qRed(p) + wg * qGreen(p) + wb * qBlue(p))), 0, 255);
            line[x] = qRgba(grey, grey, grey, qAlpha(p));
        }
    }
}

} // namespace vexa::lib
