#include "app/view/MarqueeView.h"

namespace vexa::app {

MarqueeView::MarqueeView(QQuickItem* parent)
    : View(QStringLiteral("qrc:/Vexa/Looks/MarqueeViewLook.qml"), parent)
    , entries_(new MarqueeEntries(this)) {
    setObjectName(QStringLiteral("marqueeView"));
    ticker_.setOnChange([this] { tickerChanged(); });
    ticker_.setSize(0, 30);
    ticker_.initUI();
}

// Only what differs reaches the look: a notice that merely waits changes nothing on screen.
void MarqueeView::tickerChanged() {
    entries_->refresh(ticker_);
    if (ticker_.laneRun() != shownRun_ || ticker_.started() != shownRunning_) {
        shownRun_ = ticker_.laneRun();
        shownRunning_ = ticker_.started();
        emit runChanged();
    }
    if (labelText() != shownLabel_ || labelTop() != shownLabelTop_) {
        shownLabel_ = labelText();
        shownLabelTop_ = labelTop();
        emit labelChanged();
    }
}

void MarqueeView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    View::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        ticker_.setSize(qMax<qreal>(0, newGeometry.width() - BELL_WIDTH), 30);
}

void MarqueeView::createBell() {
    if (bell_) return;
    bell_ = true;
    emit bellChanged();
}

void MarqueeView::playBell() {
    if (!bell_) return; // a notice before the asset library has loaded scrolls without the bell
    ++rings_;
    emit bellChanged();
}

} // namespace vexa::app
