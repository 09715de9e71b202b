/*
 * Shows one alert record at a time and turns its button list into two slots. Setting data and
 * opening are separate steps: the record may arrive before the item has a window, in which case
 * the buttons are filled in on entering the scene. A tap or cancel runs the chosen button's action
 * and then closes through the host's onClose, or directly when none is set.
 */
#include "app/view/AlertView.h"
#include "lib/constants/AlertConstants.h"
#include "lib/utils/LanguageUtil.h"

namespace vexa::app {

namespace {
QString labelOf(const lib::AlertBtnVO& button) {
    // A text id of 0 means the type has no label, so the button stays blank.
    const int id = lib::AlertConstants::labelTextId(button.type());
    return id ? lib::LanguageUtil::getInstance().getText(id) : QString();
}
} // namespace

AlertView::AlertView(QQuickItem* parent)
    : View(QStringLiteral("qrc:/Vexa/Looks/AlertViewLook.qml"), parent) {}

void AlertView::setData(const lib::AlertVOPtr& vo) {
    vo_ = vo;
    // Lets tapSlot notice that an action has set new data while it was running.
    ++generation_;
    applied_ = false;
    emit dataChanged();
    if (created_) applyButtons();
}

void AlertView::open() {
    if (shown_) return;
    shown_ = true;
    emit shownChanged();
}

void AlertView::close() {
    vo_.reset();
    if (!shown_) return;
    shown_ = false;
    emit shownChanged();
}

void AlertView::itemChange(ItemChange change, const ItemChangeData& value) {
    View::itemChange(change, value);
    if (change == ItemSceneChange && value.window && !created_) {
        created_ = true;
        // applied_ starts true, so entering a scene before any data is set changes no buttons.
        if (!applied_) applyButtons();
    }
}

void AlertView::applyButtons() {
    applied_ = true;
    const QList<lib::AlertBtnVO> buttons = vo_ ? vo_->typeArr : QList<lib::AlertBtnVO>();
    // Callers give one or two buttons; any other count leaves the row as it was.
    if (buttons.size() != 1 && buttons.size() != 2) return;
    if (buttons.size() == 2) {
        btn2_ = labelOf(buttons.at(0));
        btn1_ = labelOf(buttons.at(1));
        share1_ = share2_ = 0.5;
        divider_ = true;
    } else {
        btn2_ = labelOf(buttons.at(0));
        btn1_.clear();
        share1_ = 0;
        share2_ = 1;
        divider_ = false;
    }
    emit buttonsChanged();
}

void AlertView::cancel() {
    if (!vo_ || !shown_) return;
    const QList<lib::AlertBtnVO>& buttons = vo_->typeArr;
    // Only the row's own buttons count: a third button has no slot.
    for (qsizetype i = 0; i < std::min<qsizetype>(buttons.size(), 2); ++i)
        if (buttons.at(i).type() == lib::AlertConstants::BUTTON_CANCEL) return tapSlot(i == 0 ? 2 : 1);
}

void AlertView::tapSlot(int slot) {
    // This copy keeps the record and its action alive if the action closes the alert or replaces
    // its data.
    const lib::AlertVOPtr shown = vo_;
    if (!shown || !shown_) return;
    const qsizetype index = slot == 2 ? 0 : 1;
    const quint64 before = generation_;
    // With one button, slot 1 has index 1 and no action to run, yet the alert still closes.
    if (index < shown->typeArr.size()) {
        const auto action = shown->typeArr.at(index).callBack();
        if (action) action();
    }
    // An action that put up another alert keeps that one on screen.
    if (generation_ != before) return;
    if (onClose)
        onClose();
    else
        close();
}

} // namespace vexa::app
