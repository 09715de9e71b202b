/*
 * Paints a picture clipped to the ellipse that fills the item, or that ellipse in the fallback
 * colour while the picture is null. Both setters ask for a repaint.
 */
#include "app/view/chat/HeadPicture.h"

#include <QPainter>
#include <QPainterPath>

namespace vexa::app {

HeadPicture::HeadPicture(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void HeadPicture::setPicture(const QImage& picture) {
    picture_ = picture;
    emit pictureChanged();
    update();
}

void HeadPicture::setFallback(const QColor& color) {
    fallback_ = color;
    emit pictureChanged();
    update();
}

void HeadPicture::paint(QPainter* painter) {
    const QRectF box(0, 0, width(), height());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath round;
    round.addEllipse(box);
    // The picture is stretched to the whole box, so the item must be square for an undistorted
    // round head.
    painter->setClipPath(round);
    if (picture_.isNull())
        painter->fillPath(round, fallback_);
    else
        painter->drawImage(box, picture_);
}

} // namespace vexa::app
