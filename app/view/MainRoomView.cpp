#include "app/view/MainRoomView.h"

#include "app/event/AlertViewEvent.h"

namespace vexa::app {

MainRoomView::MainRoomView(QQuickItem* parent)
    : View(QStringLiteral("qrc:/qml/MainRoomView.qml"), parent) {}

void MainRoomView::setBackground(const QString& url) {
    if (url == background_) return;
    background_ = url;
    emit backgroundChanged();
}

void MainRoomView::showAlert(const QString& title, const QString& text, const QStringList& buttonLabels) {
    alertTitle_ = title;
    alertText_ = text;
    alertButtons_ = buttonLabels;
    alertVisible_ = true;
    // Pop-ups lie above every screen, the waiting overlay included.
    if (z() < ALERT_Z) restingZ_ = z();
    setZ(ALERT_Z);
    emit alertChanged();
}

void MainRoomView::closeAlert() {
    if (!alertVisible_) return;
    alertVisible_ = false;
    setZ(restingZ_);
    emit alertChanged();
}

void MainRoomView::tapAlertButton(int index) {
    if (!alertVisible_) return;
    viewEvents().dispatchEvent(AlertViewEvent(AlertViewEvent::BUTTON_TAP, index));
}

} // namespace vexa::app
