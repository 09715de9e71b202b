/*
 * Shows the alert for a meeting that has not begun and drops the socket connection. The parent's
 * execute runs first and the disconnect follows without waiting for an answer. Whichever button is
 * tapped, the application quits.
 */
#include "app/controller/error/MeetingIsNotReady4Mob.h"
#include "lib/constants/AlertConstants.h"
#include "lib/model/SystemModel.h"
#include "lib/service/socket/ISocketService.h"
#include "lib/utils/LanguageUtil.h"
#include "platform/ApplicationQuit.h"

namespace vexa::app {

using namespace vexa::lib;

void MeetingIsNotReady4Mob::resolve() {
    lib::MeetingIsNotReady::resolve();
    socketService_ = inject<ISocketService>();
    applicationQuit_ = inject<platform::ApplicationQuit>();
}

void MeetingIsNotReady4Mob::execute() {
    MeetingIsNotReady::execute();
    socketService_->disConnect();
}

AlertVOPtr MeetingIsNotReady4Mob::alertVo() {
    auto vo = timedAlert();
    vo->title = LanguageUtil::getInstance().getText(589);
    // The single iOS button still carries confirm as its callback, so it quits too; elsewhere
    // confirm and cancel are separate buttons with the same result.
    if (SystemModel::operating_system == SystemModel::SYS_IOS)
        vo->typeArr = {AlertBtnVO(AlertConstants::NO_BUTTON, buttonCallback([this] { confirm(); }))};
    else
        vo->typeArr = {AlertBtnVO(AlertConstants::BUTTON_CONFIRM, buttonCallback([this] { confirm(); })),
                       AlertBtnVO(AlertConstants::BUTTON_CANCEL, buttonCallback([this] { cancel(); }))};
    return vo;
}

void MeetingIsNotReady4Mob::confirm() {
    applicationQuit_->quit();
}

void MeetingIsNotReady4Mob::cancel() {
    applicationQuit_->quit();
}

} // namespace vexa::app
