/*
 * Draws plain text at the origin and measures it with the same font, so the bounds and the picture
 * agree.
 */
#include "lib/paint/PaintTextField.h"

#include <QFontMetricsF>
#include <QPainter>

namespace vexa::lib {

namespace {
// A text field keeps a small margin around its text.
constexpr double gutter = 2;
} // namespace

void PaintTextField::setFormat(const QString& family, double size, quint32 color) {
    family_ = family;
    size_ = size;
    color_ = color;
}

QFont PaintTextField::font() const {
    QFont f;
    // The family may be a comma-separated list, tried in order. QFont takes no pixel size below 1,
    // so a size of 0.3 is raised to 1.
    if (!family_.isEmpty()) f.setFamilies(family_.split(u','));
    f.setPixelSize(qMax(1, qRound(size_)));
    f.setHintingPreference(QFont::PreferFullHinting); // fitted to the pixel grid
    return f;
}

void PaintTextField::paintContent(QPainter& painter) const {
    if (text_.isEmpty()) return;
    painter.setFont(font());
    painter.setPen(QColor::fromRgb(color_ & 0xFFFFFF));
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QRectF box = contentBounds().adjusted(gutter, gutter, -gutter, -gutter);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text_);
}

QRectF PaintTextField::contentBounds() const {
    const QFontMetricsF metrics(font());
    // The huge box keeps lines from wrapping; metrics.height() gives an empty text the height of
    // one line.
    const QRectF text = metrics.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft | Qt::AlignTop, text_);
    return QRectF(0, 0, text.width() + 2 * gutter, qMax(text.height(), metrics.height()) + 2 * gutter);
}

} // namespace vexa::lib
