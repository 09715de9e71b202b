#pragma once

#include "lib/paint/PaintLayer.h"

#include <QQuickPaintedItem>

namespace vexa::app {

// The one scene item of a drawing layer: paints every element display object of the layer. It is
// rendered at the size it has on screen (the layer may be scaled by its panel) and painted in the
// layer's own units.
class PaintLayerItem final : public QQuickPaintedItem {
    Q_OBJECT
public:
    PaintLayerItem(const lib::PaintLayer* layer, QQuickItem* parent);
    void setScreenScale(double sx, double sy);
    void paint(QPainter* painter) override;

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void fitTexture();

    const lib::PaintLayer* layer_;
    double sx_ = 1;
    double sy_ = 1;
};

} // namespace vexa::app
