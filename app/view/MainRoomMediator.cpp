#include "app/view/MainRoomMediator.h"

#include "app/event/AlertViewEvent.h"
#include "lib/constants/AlertConstants.h"
#include "lib/events/AlertEvent.h"
#include "lib/utils/LanguageUtil.h"

namespace vexa::app {

void MainRoomMediator::onRegister() {
    addContextListener(lib::AlertEvent::OPEN, [this](const fw::Event& e) {
        if (auto* open = dynamic_cast<const lib::AlertEvent*>(&e); open && open->vo) showAlert(open->vo);
    });
    addContextListener(lib::AlertEvent::CLOSE, [this](const fw::Event&) { closeAlert(); });
    addViewListener(AlertViewEvent::BUTTON_TAP, [this](const fw::Event& e) {
        onAlertButton(static_cast<const AlertViewEvent&>(e).index);
    });
}

void MainRoomMediator::showAlert(const lib::AlertVOPtr& alert) {
    alert_ = alert;
    // Only a row of one or two buttons is laid out; any other count leaves the row as it was.
    if (alert->typeArr.size() == 1 || alert->typeArr.size() == 2) {
        buttonLabels_.clear();
        for (const lib::AlertBtnVO& button : alert->typeArr)
            buttonLabels_.append(
                lib::LanguageUtil::getInstance().getText(lib::AlertConstants::labelTextId(button.type())));
    }
    view().showAlert(alert->title, alert->depictStr, buttonLabels_);
}

void MainRoomMediator::onAlertButton(int index) {
    const lib::AlertVOPtr tapped = alert_;
    if (!tapped) return;
    if (index >= 0 && index < tapped->typeArr.size()) {
        const auto callBack = tapped->typeArr.at(index).callBack();
        if (callBack) callBack();
    }
    // An action that put up another alert keeps that one on screen.
    if (alert_ == tapped) closeAlert();
}

void MainRoomMediator::closeAlert() {
    alert_.reset();
    view().closeAlert();
}

} // namespace vexa::app
