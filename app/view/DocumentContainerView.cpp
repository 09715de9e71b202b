/*
 * Lays out the document panel and reports the layout passes it did not cause. Size, fit and
 * background changes request a pass with polish(), and Qt later calls updatePolish(), where
 * `ownResize_` decides whether viewSizeUpdated goes out. A pass requested by setSize stays silent,
 * so applying a fit is not reported back as a new panel size.
 */
#include "app/view/DocumentContainerView.h"
#include "app/event/DocumentContainerViewEvent.h"
#include "app/view/FileView.h"
#include "app/view/PaintView.h"
#include "app/view/Thumbtack.h"

namespace vexa::app {

DocumentContainerView::DocumentContainerView(QQuickItem* parent)
    : View(QStringLiteral("qrc:/Vexa/Looks/DocumentContainerViewLook.qml"), parent)
    , content_(new QQuickItem(this))
    , file_(new FileView(content_))
    , paintView_(new PaintView(content_)) {
    setClip(true);
    content_->setZ(1); // above the look's background
    // place() computes where the top left corner goes; with Qt's default centre origin, scaling
    // would shift that corner away from the item's position.
    content_->setTransformOrigin(QQuickItem::TopLeft);
    paintView_->setGetBtack([] { return Thumbtack::picture(); });
}

void DocumentContainerView::setSize(double w, double h, double scale) {
    ownResize_ = true;
    contentW_ = w;
    contentH_ = h;
    scale_ = scale;
    content_->setSize(QSizeF(w, h));
    content_->setScale(scale);
    file_->setPosition({0, 0});
    file_->setSize(QSizeF(w, h));
    paintView_->setPosition({0, 0});
    paintView_->setSize(w, h);
    paintView_->setScreenScale(scale, scale);
    place();
    polish();
}

// With a panel 800 wide and content 1000 wide at scale 0.5, x is (800 - 500) / 2 = 150. Content
// larger than the panel gets a negative position and is clipped evenly on both sides.
void DocumentContainerView::place() {
    // The scaled content is centred in the panel.
    content_->setPosition(QPointF((width() - contentW_ * scale_) / 2, (height() - contentH_ * scale_) / 2));
}

void DocumentContainerView::showFileBg() {
    if (!backgroundShown_) {
        backgroundShown_ = true;
        emit backgroundShownChanged();
    }
    polish(); // the visible elements changed: a layout pass follows
}

void DocumentContainerView::hideFileBg() {
    if (!backgroundShown_) return;
    backgroundShown_ = false;
    emit backgroundShownChanged();
    polish();
}

void DocumentContainerView::setPaintPage(int fileId, int page) {
    fileId_ = fileId;
    paintView_->setpaintPage(fileId, page);
}

void DocumentContainerView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    View::geometryChange(newGeometry, oldGeometry);
    // A mere move leaves the centring valid, so it needs no layout pass.
    if (newGeometry.size() != oldGeometry.size()) {
        place();
        polish();
    }
}

void DocumentContainerView::updatePolish() {
    const bool report = !ownResize_;
    // Cleared on each pass, so one setSize silences one report and not the later ones.
    ownResize_ = false;
    if (report) emit notices.viewSizeUpdated();
}

} // namespace vexa::app
