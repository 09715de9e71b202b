#include "app/view/PaintLayerItem.h"

#include <QPainter>
#include <cmath>

namespace vexa::app {

PaintLayerItem::PaintLayerItem(const lib::PaintLayer* layer, QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , layer_(layer) {
    setAntialiasing(true);
    setFillColor(Qt::transparent);
}

void PaintLayerItem::setScreenScale(double sx, double sy) {
    sx_ = sx > 0 ? sx : 1;
    sy_ = sy > 0 ? sy : 1;
    fitTexture();
}

void PaintLayerItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    fitTexture();
}

void PaintLayerItem::fitTexture() {
    const QSize texture(qMax(1, int(std::ceil(width() * sx_))), qMax(1, int(std::ceil(height() * sy_))));
    if (texture != textureSize()) setTextureSize(texture);
    update();
}

void PaintLayerItem::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing, true);
    layer_->paint(*painter);
}

} // namespace vexa::app
