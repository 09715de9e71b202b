#include "app/view/MainRoomView.h"

#include "app/event/AlertViewEvent.h"
#include "app/view/VideoView.h"

namespace vexa::app {

MainRoomView::MainRoomView(QQuickItem* parent)
    : View(QStringLiteral("qrc:/Vexa/Looks/MainRoomViewLook.qml"), parent)
    , alert_(new AlertView)
    , video_(new VideoView()) {
    video_->setParent(this);
    alert_->setParent(this); // owned here, drawn wherever it is placed
    alert_->viewEvents().addEventListener(AlertViewEvent::BUTTON_TAP,
                                          [this](const fw::Event& e) { viewEvents().dispatchEvent(e); });
}

void MainRoomView::itemChange(ItemChange change, const ItemChangeData& value) {
    View::itemChange(change, value);
    // The video area goes into the look's content place once the look exists.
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
    alert_->show(title, text, buttonLabels);
}

void MainRoomView::closeAlert() {
    alert_->close();
}

} // namespace vexa::app
