#pragma once

#include <QImage>
#include <QVariantList>

class QObject;

namespace vexa::lib {

// Display filters. A display object carries its filters as the list property "filters" (one map per
// filter, with "type" "colorMatrix", "glow" or "dropShadow"), which its look reads; each operation
// but `toGrayscale` replaces the whole list.
class ColorUtil {
public:
    static inline const char* const FILTERS = "filters";

    static void discoloration(QObject* target);
    static void discoloration2(QObject* target);
    static void doGlowFilter(QObject* target);
    static void doGlowFilter2(QObject* target, quint32 color = 0xFFFC00, double alpha = 0.3,
                              double blurX = 26, double blurY = 26, double strength = 10, int quality = 1,
                              bool inner = false, bool knockout = false);
    static void doDropShadowFilter(QObject* target);
    static void recover(QObject* target);
    static QVariantList filters(const QObject* target);

    // Greys the pixels of the image in place.
    static void toGrayscale(QImage& image);

    // Row-major 4 x 5 matrices (red, green, blue, alpha rows; the fifth column adds on the 0-255 scale).
    static QVariantList greyMatrix();
    static QVariantList fainterGreyMatrix();
    static QVariantList grayscaleMatrix();
};

} // namespace vexa::lib
