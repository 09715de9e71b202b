/*
 * Draws a path text as a filled shape, scaled by height alone and centred across the item. The
 * text is parsed again at each paint, so the setters skip equal values.
 */
#include "app/view/chat/PathIcon.h"
#include "app/utils/PathDataUtil.h"

#include <QPainter>

namespace vexa::app {

PathIcon::PathIcon(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void PathIcon::setPath(const QString& path) {
    if (path == path_) return;
    path_ = path;
    emit changed();
    update();
}

void PathIcon::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    emit changed();
    update();
}

void PathIcon::paint(QPainter* painter) {
    const QPainterPath outline = PathDataUtil::toPainterPath(path_);
    const QRectF box = outline.boundingRect();
    if (box.isEmpty() || height() <= 0) return;
    // An outline 20 x 10 in an item 100 x 30 is scaled by 3 and starts at x 20.
    const qreal scale = height() / box.height();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate((width() - box.width() * scale) / 2, 0);
    painter->scale(scale, scale);
    painter->translate(-box.topLeft());
    painter->fillPath(outline, color_);
}

} // namespace vexa::app
