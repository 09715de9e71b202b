/*
 * Tells the chat toolbar whether magic smileys are usable. Teachers and tech support get true
 * regardless of the switches, roles numbered below MEMBER get no event, and the rest need their
 * own chat right together with isWZ and isMF.
 */
#include "lib/controller/session/SettingMagicSmileyCommand.h"
#include "lib/constants/UserAuthType.h"
#include "lib/constants/UserRoleType.h"
#include "lib/events/ChatToolBarViewEvent.h"
#include "lib/model/ISettingModel.h"
#include "lib/model/IUserModel.h"
#include "lib/model/vo/GlobalSettingVO.h"

namespace vexa::lib {

void SettingMagicSmileyCommand::resolve() {
    settingModel_ = inject<ISettingModel>();
    userModel_ = inject<IUserModel>();
}

void SettingMagicSmileyCommand::execute() {
    const auto setting = settingModel_->globalSetting();
    const IUserPtr self = userModel_->userself();
    if (!setting || !self || !self->uservo()) return;
    const int role = self->uservo()->role;
    if (role == UserRoleType::TEACHER || role == UserRoleType::TECH_SUPPORT) {
        dispatch(ChatToolBarViewEvent(ChatToolBarViewEvent::NEED_ENABLED_MAGIC, true));
        return;
    }
    if (role < UserRoleType::MEMBER) return;
    const bool canChat = self->uservo()->hasAuthByType(UserAuthType::CHITCHAT);
    // All three must hold: with the right and isMF but isWZ off, the event carries false and
    // disables the button.
    dispatch(ChatToolBarViewEvent(ChatToolBarViewEvent::NEED_ENABLED_MAGIC,
                                  canChat && setting->isWZ && setting->isMF));
}

} // namespace vexa::lib
