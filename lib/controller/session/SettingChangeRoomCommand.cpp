/*
 * Decides whether the own user may change rooms and sends the answer in one event. Teachers and
 * tech support may regardless of the setting, others while isChangeRoom is set.
 */
#include "lib/controller/session/SettingChangeRoomCommand.h"
#include "lib/constants/UserRoleType.h"
#include "lib/events/TopStatusContainerEvent.h"
#include "lib/model/ISettingModel.h"
#include "lib/model/IUserModel.h"
#include "lib/model/vo/GlobalSettingVO.h"

namespace vexa::lib {

void SettingChangeRoomCommand::resolve() {
    settingModel_ = inject<ISettingModel>();
    userModel_ = inject<IUserModel>();
}

void SettingChangeRoomCommand::execute() {
    const auto setting = settingModel_->globalSetting();
    const IUserPtr self = userModel_->userself();
    // Without settings or an own record there is no basis for an answer, so no event goes out.
    if (!setting || !self || !self->uservo()) return;
    const int role = self->uservo()->role;
    TopStatusContainerEvent button(TopStatusContainerEvent::UPDATE_GROUP_BTN);
    button.changeRoomAuth =
        role == UserRoleType::TEACHER || role == UserRoleType::TECH_SUPPORT || setting->isChangeRoom;
    dispatch(button);
}

} // namespace vexa::lib
