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
    : View(QStringLiteral("qrc:/Vexa/Looks/MainRoomViewLook.qml"), parent)
    , alert_(new AlertView)
    , paintContent_(new PaintContentView(this))
    , document_(new DocumentContainerView(this)) {
    alert_->setParent(this); // owned here, drawn wherever it is placed
    alert_->viewEvents().addEventListener(AlertViewEvent::BUTTON_TAP,
                                          [this](const fw::Event& e) { viewEvents().dispatchEvent(e); });
    hostIn(paintContent_, this);
    hostIn(document_, this);
}

void MainRoomView::itemChange(ItemChange change, const ItemChangeData& value) {
    View::itemChange(change, value);
    if (change != ItemSceneChange || !look()) return;
    auto* paintHost = look()->findChild<QQuickItem*>(QStringLiteral("paintContent"));
    auto* documentHost = look()->findChild<QQuickItem*>(QStringLiteral("document"));
    if (paintHost && paintContent_->parentItem() != paintHost) hostIn(paintContent_, paintHost);
    if (documentHost && document_->parentItem() != documentHost) hostIn(document_, documentHost);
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
