#include "app/view/MainRoomView.h"

#include "app/event/AlertViewEvent.h"
#include "app/view/DocumentContainerView.h"
#include "app/view/PaintContentView.h"

namespace vexa::app {

namespace {
// The panel takes its host's whole size, now and on every change.
void hostIn(QQuickItem* panel, QQuickItem* host) {
    QObject::disconnect(panel->parentItem(), nullptr, panel, nullptr);
    panel->setParentItem(host);
    panel->setPosition({0, 0});
    panel->setSize(host->size());
    QObject::connect(host, &QQuickItem::widthChanged, panel,
                     [panel, host] { panel->setWidth(host->width()); });
    QObject::connect(host, &QQuickItem::heightChanged, panel,
                     [panel, host] { panel->setHeight(host->height()); });
}
} // namespace

MainRoomView::MainRoomView(QQuickItem* parent)
    : View(QStringLiteral("qrc:/qml/MainRoomView.qml"), parent)
    , paintContent_(new PaintContentView(this))
    , document_(new DocumentContainerView(this)) {
    hostIn(paintContent_, this);
    hostIn(document_, this);
}

void MainRoomView::itemChange(ItemChange change, const ItemChangeData& value) {
    View::itemChange(change, value);
    if (change != ItemSceneChange || !look()) return;
    auto* paintHost = look()->findChild<QQuickItem*>(QStringLiteral("paintHost"));
    auto* documentHost = look()->findChild<QQuickItem*>(QStringLiteral("documentHost"));
    if (paintHost && paintContent_->parentItem() != paintHost) hostIn(paintContent_, paintHost);
    if (documentHost && document_->parentItem() != documentHost) hostIn(document_, documentHost);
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
