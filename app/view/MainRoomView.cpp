#include "app/view/MainRoomView.h"
#include "app/Mobile.h"
#include "app/view/AlertView.h"
#include "app/view/MenuView.h"
#include "app/view/RoomLayout.h"

#include <QQuickWindow>

namespace vexa::app {

MainRoomView::MainRoomView(QQuickItem* parent)
    : View(QStringLiteral("qrc:/qml/MainRoomView.qml"), parent)
    , state_(RoomLayout::VER)
    , menu_(new MenuView(this)) {
    setObjectName(QStringLiteral("mainRoomView"));
    menu_->setObjectName(QStringLiteral("menu"));
}

QQuickItem* MainRoomView::menuItem() const {
    return menu_;
}

MainRoomView::~MainRoomView() {
    // The alert belongs to the mediator; it must not stay up over a room that is gone.
    if (alert_) {
        alert_->onClose = nullptr;
        alert_->setParentItem(nullptr);
    }
}

void MainRoomView::setBackground(const QString& url) {
    if (url == background_) return;
    background_ = url;
    emit backgroundChanged();
}

void MainRoomView::setBackToTeacherLabel(const QString& text) {
    if (text == backToTeacherLabel_) return;
    backToTeacherLabel_ = text;
    emit backToTeacherChanged();
}

void MainRoomView::setLayoutState(const QString& state) {
    if (state == state_) return;
    sliding_ = RoomLayout::slides(state_, state);
    state_ = state;
    emit layoutChanged();
}

QRectF MainRoomView::contentRect() const {
    return RoomLayout::contentRect(state_, size());
}

QRectF MainRoomView::chatRect() const {
    return RoomLayout::chatRect(state_, size());
}

int MainRoomView::moveDuration() const {
    return RoomLayout::moveDuration;
}

int MainRoomView::moveStartDelay() const {
    return RoomLayout::moveStartDelay;
}

void MainRoomView::setContent(bool video, bool document, bool paint) {
    if (video == video_ && document == document_ && paint == paint_) return;
    video_ = video;
    document_ = document;
    paint_ = paint;
    emit contentChanged();
}

void MainRoomView::setBackToTeacherVisible(bool visible) {
    if (visible == backToTeacher_) return;
    backToTeacher_ = visible;
    emit backToTeacherChanged();
}

void MainRoomView::tapBackToTeacher() {
    viewEvents().dispatchEvent(fw::Event(BACK_TO_TEACHER_TAP));
}

void MainRoomView::setAlertView(AlertView* alert) {
    alert_ = alert;
    if (alert_) alert_->onClose = [this] { closeAlert(); };
}

bool MainRoomView::alertShown() const {
    return alert_ && alert_->parentItem();
}

void MainRoomView::openAlert() {
    if (!alert_) return;
    fitAlert();
    if (alert_->parentItem()) return; // already up: it shows the new content
    for (QQuickItem* up = parentItem(); up; up = up->parentItem())
        if (auto* root = qobject_cast<Mobile*>(up)) {
            root->showPopUp(alert_);
            return;
        }
    if (window()) alert_->setParentItem(window()->contentItem());
}

void MainRoomView::closeAlert() {
    if (!alert_) return;
    alert_->setParentItem(nullptr);
    alert_->release();
}

void MainRoomView::fitAlert() {
    if (alert_) alert_->setSize(size());
}

void MainRoomView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    View::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        sliding_ = false;
        emit layoutChanged();
        fitAlert();
    }
}

void MainRoomView::initCountIngView() {
    if (countIng_) return;
    countIng_ = true;
    emit countIngChanged();
}

void MainRoomView::closeCountIngView() {
    if (!countIng_) return;
    countIng_ = false;
    countIngSeconds_ = -1;
    emit countIngChanged();
}

void MainRoomView::upDataCountIng(int seconds) {
    countIngSeconds_ = seconds;
    emit countIngChanged();
}

} // namespace vexa::app
