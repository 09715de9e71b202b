#pragma once

#include "lib/paint/PaintLayer.h"

#include <QImage>
#include <QQuickItem>

namespace vexa::app {

// The one scene item of a drawing layer. It keeps the layer's elements drawn in a picture at the
// size the layer has on screen (the layer may be scaled by its panel), painted in the layer's own
// units, and shows it as one texture: a new element is painted onto the picture alone, the whole
// picture is painted again only after a clear, a change to an element already in it or a new size.
// Pointers are not in the picture: each pointer icon is its own node at its own pixel size, whatever
// the layer's scale, so a pointer move only moves a node.
class PaintLayerItem final : public QQuickItem {
    Q_OBJECT
public:
    PaintLayerItem(lib::PaintLayer* layer, QQuickItem* parent);
    void setScreenScale(double sx, double sy);
    // The layer changed: its picture is brought up to date before the next frame.
    void layerChanged();

    // The layer's elements as drawn for the next frame, pointers left out.
    const QImage& picture() const { return picture_; }
    // How many elements the picture was last brought up to date with, and whether that was a whole
    // repaint.
    int lastPainted() const { return lastPainted_; }
    bool lastWasWhole() const { return lastWhole_; }

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QSize pictureSize() const;

    lib::PaintLayer* layer_;
    double sx_ = 1;
    double sy_ = 1;
    QImage picture_;
    bool pictureChanged_ = true;
    int lastPainted_ = 0;
    bool lastWhole_ = false;
};

} // namespace vexa::app
