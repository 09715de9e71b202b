/*
 * Keeps what the fan menu shows and reports the taps made on it. The setters change a field and
 * emit one of three signals, for the fan, the chat part or the buttons, so that the look reads its
 * properties again. Taps run the other way: the fan toggle is handled here, while the others go
 * out through notices for a listener to act on. The chat panel opens and closes by repeated calls
 * to showOrHideChatView, and rotate sets where that sequence starts.
 */
#include "app/view/MenuView.h"
#include "app/view/RoomLayout.h"
#include "lib/constants/TopTabType.h"

namespace vexa::app {

using lib::TopTabType;

MenuView::MenuView(QQuickItem* parent)
    : View(QStringLiteral("qrc:/Vexa/Looks/MenuViewLook.qml"), parent) {
    setSize(QSizeF(viewWidth, viewHeight));
    setClip(true);
    fan_.angleMenu = -180; // made folded
}

int MenuView::moveDuration() const {
    return RoomLayout::moveDuration;
}

int MenuView::moveStartDelay() const {
    return RoomLayout::moveStartDelay;
}

// MenuFan gives whole-number points for the current slot layout; they are widened here because the
// slot properties are qreal.
QList<QPointF> MenuView::slotPlaces() const {
    QList<QPointF> places;
    for (const QPoint& p : MenuFan::slotPlaces(landscapeSlots_))
        places.append(QPointF(p));
    return places;
}

void MenuView::tapShowMenu() {
    fan_.toggle();
    emit fanChanged();
}

void MenuView::hideMenu() {
    // A folded menu returns early, so repeated calls emit nothing.
    if (!fan_.unfolded()) return;
    fan_.fold();
    emit fanChanged();
}

void MenuView::updateMenu(bool landscape) {
    hideMenu();
    landscapeSlots_ = landscape;
    // Emitted even when the menu was already folded, since the slot places depend on the layout
    // flag just set.
    emit fanChanged();
}

void MenuView::setState(const QString& state) {
    state_ = state;
    emit chatChanged();
}

// A turn to landscape arms roteToLeft_, so the next showOrHideChatView opens the chat. The fields
// are assigned before setState because its chatChanged also announces the button's new visibility
// and selection.
void MenuView::rotate(bool landscape) {
    landscape_ = landscape;
    roteToLeft_ = landscape;
    btnMenuVisible_ = landscape;
    if (landscape) btnMenuSelected_ = false;
    setState(HIDE_CHAT); // right 0
    updateMenu(landscape);
}

void MenuView::showOrHideChatView() {
    // After rotate(true) the first call shows the chat, clears the dot and selects the button; the
    // second hides it and deselects the button.
    if (roteToLeft_) {
        setState(SHOW_CHAT);
        unreadCount(false);
        setBtnMenuSelected(true);
    } else {
        setState(HIDE_CHAT);
        setBtnMenuSelected(false);
    }
    roteToLeft_ = !roteToLeft_;
}

void MenuView::unreadCount(bool show) {
    if (!landscape_) return;
    // A message that arrives while the chat is open leaves no mark, so closing the panel does not
    // bring up a dot for it.
    redPoint_ = show && state_ == HIDE_CHAT;
    emit chatChanged();
}

void MenuView::setBtnMenuSelected(bool selected) {
    btnMenuSelected_ = selected;
    emit chatChanged();
}

void MenuView::disableRoleButtons() {
    roleEnabled_ = false;
    emit buttonsChanged();
}

// The audio and hand-up buttons change places: with speaking on the first shows, with it off the
// second.
void MenuView::setSpeakAuth(bool on) {
    audioVisible_ = on;
    handUpVisible_ = !on;
    emit buttonsChanged();
}

void MenuView::setAudioSelected(bool selected) {
    audioSelected_ = selected;
    emit buttonsChanged();
}

void MenuView::setHandUpSelected(bool selected) {
    handUpSelected_ = selected;
    emit buttonsChanged();
}

void MenuView::setHandUpVisible(bool visible) {
    handUpVisible_ = visible;
    emit buttonsChanged();
}

// With the document tab and show true, only the document button is visible and the teacher video
// button is hidden; with show false all three tab buttons are hidden and the teacher video button
// returns. An unknown tab leaves the three as they were but still sets the teacher video button.
void MenuView::checkBtnsVisible(int tab, bool show) {
    switch (tab) {
    case TopTabType::TAB_DOCUMENT:
        document_ = show, movie_ = false, blackBord_ = false;
        break;
    case TopTabType::TAB_MEIDA:
        document_ = false, movie_ = show, blackBord_ = false;
        break;
    case TopTabType::TAB_BLACKBOARD:
        document_ = false, movie_ = false, blackBord_ = show;
        break;
    default:
        break;
    }
    teacherVideo_ = !show;
    emit buttonsChanged();
}

void MenuView::setTeacherVideoVisible(bool visible) {
    teacherVideo_ = visible;
    emit buttonsChanged();
}

void MenuView::hideTabButton(int tab) {
    if (tab == TopTabType::TAB_DOCUMENT) document_ = false;
    if (tab == TopTabType::TAB_MEIDA) movie_ = false;
    if (tab == TopTabType::TAB_BLACKBOARD) blackBord_ = false;
    emit buttonsChanged();
}

void MenuView::tapAudio() {
    if (!roleEnabled_ || !roleTaps_) return;
    // Flipped before the notice goes out, so a directly connected listener that reads
    // audioSelected() gets the new value.
    audioSelected_ = !audioSelected_;
    emit buttonsChanged();
    emit notices.audioTapped();
}

void MenuView::tapHandUp() {
    if (!roleEnabled_ || !roleTaps_) return;
    handUpSelected_ = !handUpSelected_;
    emit buttonsChanged();
    emit notices.handUpTapped();
}

void MenuView::tapMark() {
    if (!roleEnabled_ || !roleTaps_) return;
    emit notices.markTapped();
}

void MenuView::tapTeacherVideo() {
    emit notices.teacherVideoTapped();
}

void MenuView::tapTab(int tab) {
    if (tab == TopTabType::TAB_DOCUMENT) emit notices.documentTapped();
    if (tab == TopTabType::TAB_MEIDA) emit notices.movieTapped();
    if (tab == TopTabType::TAB_BLACKBOARD) emit notices.blackboardTapped();
}

void MenuView::tapChatToggle() {
    // Nothing changes here on the tap itself; the panel moves when showOrHideChatView is called.
    emit notices.chatToggleTapped();
}

} // namespace vexa::app
