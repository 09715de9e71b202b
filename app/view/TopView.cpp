/*
 * Keeps what the top bar shows and tells its look when that changes. Icon and drop-down visibility
 * go out with statusChanged(), the list, selection and open state with groupsChanged(). Quit taps
 * and room choices leave through notices. slide() moves and fades the bar without touching that
 * state.
 */
#include "app/view/TopView.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

namespace vexa::app {

TopView::TopView(QQuickItem* parent)
    : View(QStringLiteral("qrc:/Vexa/Looks/TopViewLook.qml"), parent) {
    setObjectName(QStringLiteral("topView"));
    setLookDeferred(true); // under the start screen and the waiting veil at first
}

TopView::~TopView() {
    // The tween animates this item, so it is stopped before the item goes.
    if (tween_) tween_->stop();
}

void TopView::setRoomId(int roomId) {
    roomId_ = roomId;
    if (!roomIds_.isEmpty()) selectOneGroup(roomId);
}

void TopView::setTitle(const QString& text) {
    if (text == title_) return;
    title_ = text;
    emit titleChanged();
}

void TopView::setIcon(const QString& icon) {
    icon_ = icon;
    emit statusChanged();
}

void TopView::exitGroup() {
    group_ = false;
    open_ = false;
    emit statusChanged();
    emit groupsChanged();
}

void TopView::showGroupCombox() {
    group_ = true;
    emit statusChanged();
}

void TopView::updateGroupList(const QList<int>& roomIds, const QStringList& labels) {
    roomIds_ = roomIds;
    labels_ = labels;
    // The first row is selected for now; a caller that knows the room follows with
    // selectOneGroup().
    selected_ = roomIds.isEmpty() ? -1 : 0;
    emit groupsChanged();
}

void TopView::selectOneGroup(int roomId) {
    const qsizetype at = roomIds_.indexOf(roomId);
    if (at < 0) return;
    selected_ = int(at);
    emit groupsChanged();
}

void TopView::enabledGroupCombox(bool enabled) {
    enabled_ = enabled;
    if (!enabled) open_ = false;
    emit groupsChanged();
}

void TopView::tapQuit() {
    emit notices.quitTapped();
}

void TopView::toggleGroupList() {
    if (!enabled_ || !group_) return;
    open_ = !open_;
    emit groupsChanged();
}

void TopView::chooseGroup(int index) {
    open_ = false;
    if (index < 0 || index >= roomIds_.size()) {
        emit groupsChanged();
        return;
    }
    // The selection moves at once; the notice then goes out with the room id, not the row.
    selected_ = index;
    emit groupsChanged();
    emit notices.roomChosen(roomIds_[index]);
}

void TopView::slide(bool show) {
    if (tween_) tween_->stop(); // a new tween starts from where the bar stands
    auto* group = new QParallelAnimationGroup(this);
    auto* fade = new QPropertyAnimation(this, "opacity", group);
    fade->setDuration(SLIDE_MS);
    fade->setEndValue(show ? 1.0 : 0.0);
    auto* move = new QPropertyAnimation(this, "y", group);
    move->setDuration(SLIDE_MS);
    move->setEndValue(show ? 0.0 : -double(BAR_HEIGHT));
    group->addAnimation(fade);
    group->addAnimation(move);
    tween_ = group;
    // Once stopped, the group deletes itself and the QPointer tween_ goes null, so slide() and the
    // destructor can test it before use.
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace vexa::app
