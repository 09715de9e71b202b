#include "app/view/WaitingView.h"

namespace vexa::app {

WaitingView::WaitingView(QQuickItem* parent)
    : View(QStringLiteral("qrc:/Vexa/Looks/WaitingViewLook.qml"), parent) {}

void WaitingView::show() {
    if (shown_) return;
    shown_ = true;
    setVisible(true);
    emit shownChanged();
}

void WaitingView::hide() {
    if (!shown_) return;
    shown_ = false;
    setVisible(false);
    emit shownChanged();
}

void WaitingView::start() {
    if (running_) return;
    running_ = true;
    emit runningChanged();
}

void WaitingView::stop() {
    if (!running_) return;
    running_ = false;
    emit runningChanged();
}

} // namespace vexa::app
