#include "app/view/MainRoomView.h"

#include "app/event/AlertViewEvent.h"

namespace vexa::app {

MainRoomView::MainRoomView(QQuickItem* parent)
    : View(QStringLiteral("qrc:/Vexa/Looks/MainRoomViewLook.qml"), parent)
    , alert_(new AlertView) {
    alert_->setParent(this); // owned here, drawn wherever it is placed
    alert_->viewEvents().addEventListener(AlertViewEvent::BUTTON_TAP,
                                          [this](const fw::Event& e) { viewEvents().dispatchEvent(e); });
}

void MainRoomView::setBackground(const QString& url) {
    if (url == background_) return;
    background_ = url;
    emit backgroundChanged();
}

void MainRoomView::showAlert(const QString& title, const QString& text, const QStringList& buttonLabels) {
    alert_->show(title, text, buttonLabels);
}

void MainRoomView::closeAlert() {
    alert_->close();
}

} // namespace vexa::app
