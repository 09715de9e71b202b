/*
 * Draws one image stretched over its content box, which starts at the origin and is empty for a
 * null image.
 */
#include "lib/paint/PaintPicture.h"

#include <QPainter>

namespace vexa::lib {

void PaintPicture::paintContent(QPainter& painter) const {
    if (picture_.isNull()) return;
    painter.drawImage(contentBounds(), picture_);
}

QRectF PaintPicture::contentBounds() const {
    if (picture_.isNull()) return {};
    return QRectF(QPointF(0, 0), drawSize_.isValid() ? drawSize_ : QSizeF(picture_.size()));
}

} // namespace vexa::lib
