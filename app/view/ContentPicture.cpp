/*
 * Keeps one image and paints it smoothly over the item's whole area, whatever the image's own
 * size.
 */
#include "app/view/ContentPicture.h"

#include <QPainter>

namespace vexa::app {

ContentPicture::ContentPicture(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setFillColor(Qt::transparent);
}

void ContentPicture::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void ContentPicture::paint(QPainter* painter) {
    // A null picture draws nothing, leaving the transparent fill.
    if (picture_.isNull()) return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawImage(QRectF(0, 0, width(), height()), picture_);
}

} // namespace vexa::app
