/*
 * Stacks a page background and a drawing layer and fits both to the panel. The background takes
 * the panel's size, while the drawing layer keeps its fixed canvas size and is scaled separately
 * along each axis. Each usable size change passes through geometryChange, which updates both.
 */
#include "app/view/PaintContentView.h"
#include "app/view/AxisScale.h"
#include "app/view/PaintBackgroundView.h"
#include "app/view/PaintView.h"
#include "app/view/Thumbtack.h"
#include "lib/constants/FilePaintConstant.h"

namespace vexa::app {

PaintContentView::PaintContentView(QQuickItem* parent)
    : View({}, parent)
    , paintbackg_(new PaintBackgroundView(this))
    , paintView_(new PaintView(this))
    , stretch_(new AxisScale(this)) {
    setClip(true);
    paintView_->setGetBtack([] { return Thumbtack::picture(); });
    stretch_->appendToItem(paintView_);
}

void PaintContentView::setPaintPage(int fileId, int page) {
    paintView_->setpaintPage(fileId, page);
}

void PaintContentView::clearPaintSprite() {
    paintView_->clearPaintSprite();
}

double PaintContentView::layerScaleX() const {
    return stretch_->xScale();
}
double PaintContentView::layerScaleY() const {
    return stretch_->yScale();
}

void PaintContentView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    View::geometryChange(newGeometry, oldGeometry);
    // An empty size, as before the first layout, would give a zero scale, so it is skipped.
    if (newGeometry.width() <= 0 || newGeometry.height() <= 0) return;
    // Only the first usable size selects page 0; later ones leave the current page alone.
    if (!created_) {
        created_ = true;
        paintView_->setpaintPage(lib::FilePaintConstant::BLACKBOARD_FILE_ID, 0);
        paintView_->setSize(canvasWidth, canvasHeight);
    }
    paintbackg_->setSize(newGeometry.size());
    // Recomputed on every size change (a rotation), so the canvas always covers the panel.
    const double sx = newGeometry.width() / canvasWidth;
    // A panel of 1024 by 1152 gives 0.5 across and 0.75 down.
    const double sy = newGeometry.height() / canvasHeight;
    stretch_->setFactors(sx, sy);
    // The scale is also given to the paint view, since its own width and height do not show it.
    paintView_->setScreenScale(sx, sy);
}

} // namespace vexa::app
