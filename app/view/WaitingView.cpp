/*
 * Keeps the waiting veil's visibility, turning state and label, and signals the look when they
 * change. Showing also starts the ring and hiding also stops it, while start and stop work alone
 * too.
 */
#include "app/view/WaitingView.h"

namespace vexa::app {

WaitingView::WaitingView(uint ringColor, QQuickItem* parent)
    : View(QStringLiteral("qrc:/Vexa/Looks/WaitingViewLook.qml"), parent)
    , ringColor_(ringColor)
    , drawnColor_(ringColor) {}

void WaitingView::show() {
    // Read before the change, so shownChanged is skipped if the veil was already visible.
    const bool was = isVisible();
    setVisible(true);
    start();
    if (!was) emit shownChanged();
}

void WaitingView::hide() {
    const bool was = isVisible();
    setVisible(false);
    stop();
    if (was) emit shownChanged();
}

void WaitingView::start() {
    if (running_) return; // a second start does not turn it faster
    running_ = true;
    emit runningChanged();
}

void WaitingView::stop() {
    if (!running_) return;
    running_ = false;
    emit runningChanged();
}

void WaitingView::showLabel(const QString& text, uint colour) {
    labelText_ = text;
    labelColor_ = colour;
    emit labelChanged();
}

void WaitingView::destroy() {
    stop();
    // Leaves the scene only; the object is not deleted here.
    setParentItem(nullptr);
}

} // namespace vexa::app
