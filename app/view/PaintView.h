#pragma once

#include "app/view/IPaintView.h"
#include "framework/View.h"
#include "lib/paint/PaintLayer.h"

#include <QImage>
#include <functional>

namespace vexa::app {

class PaintLayerItem;

// A drawing layer: the teacher's elements replayed over a document (in the content's own pixels) or
// over the whiteboard (on its 2048 x 1536 canvas). Drawn by one scene item.
class PaintView : public fw::View, public IPaintView {
    Q_OBJECT
public:
    explicit PaintView(QQuickItem* parent = nullptr);

    using QQuickItem::setSize;
    void setSize(double w, double h) override;
    void editPaint(const lib::PaintVOPtr& element) override;
    void paintPageChange(const QList<lib::PaintVOPtr>& elements) override;
    QList<lib::PaintVOPtr> clearPaintSprite() override;
    void setpaintPage(int fileId, int page) override;
    int filePage() const override { return layer_.filePage(); }
    void setFilePage(int page) override { layer_.setFilePage(page); }
    int fileId() const override { return layer_.fileId(); }
    void setLayerVisible(bool visible) override { setVisible(visible); }

    // Given by the panel that holds the layer: the picture of its pointer icon.
    void setGetBtack(std::function<QImage()> getBtack) { layer_.getBtack = std::move(getBtack); }
    // How much the layer is scaled on screen, so that it is drawn sharp at that size.
    void setScreenScale(double sx, double sy);

    const lib::PaintLayer& layer() const { return layer_; }
    PaintLayerItem* layerItem() const { return item_; }

private:
    void redraw();

    lib::PaintLayer layer_;
    PaintLayerItem* item_;
};

} // namespace vexa::app
