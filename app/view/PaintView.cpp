/*
 * Puts a drawing layer on screen: changes go into layer_, which item_ was given a pointer to, and
 * redraw() then tells item_ that the layer changed. Setting the page or the screen scale does not
 * go through redraw().
 */
#include "app/view/PaintView.h"
#include "app/view/PaintLayerItem.h"

namespace vexa::app {

PaintView::PaintView(QQuickItem* parent)
    : View({}, parent)
    , item_(new PaintLayerItem(&layer_, this)) {}

void PaintView::setSize(double w, double h) {
    // Layer, view and item take the same size before the redraw.
    layer_.setSize(w, h);
    setWidth(w);
    setHeight(h);
    item_->setSize(QSizeF(w, h));
    redraw();
}

void PaintView::editPaint(const lib::PaintVOPtr& element) {
    layer_.editPaint(element);
    redraw();
}

void PaintView::paintPageChange(const QList<lib::PaintVOPtr>& elements) {
    layer_.paintPageChange(elements);
    redraw();
}

QList<lib::PaintVOPtr> PaintView::clearPaintSprite() {
    auto removed = layer_.clearPaintSprite();
    redraw();
    return removed;
}

void PaintView::setpaintPage(int fileId, int page) {
    layer_.setpaintPage(fileId, page);
}

void PaintView::setScreenScale(double sx, double sy) {
    item_->setScreenScale(sx, sy);
}

void PaintView::redraw() {
    item_->layerChanged();
}

} // namespace vexa::app
