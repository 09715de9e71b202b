#include "app/view/MainRoomView.h"

#include "app/event/AlertViewEvent.h"
#include "app/view/VideoView.h"

namespace vexa::app {

MainRoomView::MainRoomView(QQuickItem* parent)
    : View(QStringLiteral("qrc:/qml/MainRoomView.qml"), parent)
    , video_(new VideoView()) {
    video_->setParent(this);
}

void MainRoomView::itemChange(ItemChange change, const ItemChangeData& value) {
    View::itemChange(change, value);
    // The video area goes into the look's content place once the look exists, below the alert.
    if (change == ItemSceneChange && value.window && !video_->parentItem()) {
        QQuickItem* host = look() ? look()->findChild<QQuickItem*>(QStringLiteral("videoHost")) : nullptr;
        video_->setParentItem(host ? host : this);
    }
}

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
    emit alertChanged();
}

void MainRoomView::closeAlert() {
    if (!alertVisible_) return;
    alertVisible_ = false;
    emit alertChanged();
}

void MainRoomView::tapAlertButton(int index) {
    if (!alertVisible_) return;
    viewEvents().dispatchEvent(AlertViewEvent(AlertViewEvent::BUTTON_TAP, index));
}

} // namespace vexa::app
