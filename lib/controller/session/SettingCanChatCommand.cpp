/*
 * Works out whether the own user may type and which chat type applies, then passes both on through
 * events. The switch isWZ is looked at first; the own CHITCHAT right counts only while that switch
 * is on. Afterwards roles from MEMBER upwards report the switch to the server, except for staff
 * and the guest and trial roles that return before it.
 */
#include "lib/controller/session/SettingCanChatCommand.h"
#include "lib/constants/ChatContentType.h"
#include "lib/constants/UserAuthType.h"
#include "lib/constants/UserRoleType.h"
#include "lib/events/ChatInputPanelEvent.h"
#include "lib/events/ChatToolBarViewEvent.h"
#include "lib/events/ChatViewEvent.h"
#include "lib/events/packer/user/PackUserToServerSynAuthEvent.h"
#include "lib/model/ISettingModel.h"
#include "lib/model/IUserModel.h"
#include "lib/model/vo/GlobalSettingVO.h"
#include "lib/service/parse/PackCommandForwardType.h"

namespace vexa::lib {

void SettingCanChatCommand::resolve() {
    settingModel_ = inject<ISettingModel>();
    userModel_ = inject<IUserModel>();
}

void SettingCanChatCommand::execute() {
    const auto setting = settingModel_->globalSetting();
    const IUserPtr self = userModel_->userself();
    if (!setting || !self || !self->uservo()) return;
    const int role = self->uservo()->role;
    const bool staff = role == UserRoleType::TEACHER || role == UserRoleType::TECH_SUPPORT;

    int chatType = ChatContentType::CHAT_TYPE_NORMAL;
    if (setting->isWZ) {
        const bool canChat = self->uservo()->hasAuthByType(UserAuthType::CHITCHAT);
        dispatch(ChatToolBarViewEvent(ChatToolBarViewEvent::NEED_ENABLED_CHAT, canChat));
        if (canChat) {
            chatType = ChatContentType::CHAT_TYPE_NORMAL;
            dispatch(ChatViewEvent(ChatViewEvent::INPUT_ENABLED));
        } else {
            chatType = ChatContentType::CHAT_TYPE_BIAO_ZHU;
            dispatch(ChatViewEvent(ChatViewEvent::INPUT_DIS_ENABLED));
        }
    } else {
        // With the switch off, staff leave before any event is sent, so this command changes
        // neither their input nor their chat type.
        if (staff) return;
        chatType = ChatContentType::CHAT_TYPE_BIAO_ZHU;
        dispatch(ChatToolBarViewEvent(ChatToolBarViewEvent::NEED_ENABLED_CHAT, false));
        dispatch(ChatViewEvent(ChatViewEvent::INPUT_DIS_ENABLED));
    }

    // The input panel and the toolbar get the same number, one as chatType and the other as btnId,
    // so that the marked button agrees with the type in use.
    ChatInputPanelEvent type(ChatInputPanelEvent::UPDATA_CHAT_TYPE);
    type.chatType = chatType;
    dispatch(type);
    ChatToolBarViewEvent button(ChatToolBarViewEvent::BIAO_ZHU_UPDATA_BTN);
    button.btnId = chatType;
    dispatch(button);

    if (staff || role == UserRoleType::EMBED_GUEST || role == UserRoleType::TRIAL ||
        role == UserRoleType::TRIAL_ALL)
        return;
    if (role >= UserRoleType::MEMBER) {
        PackUserToServerSynAuthEvent report(PackUserToServerSynAuthEvent::TO_SERVER_SYN_AUTH);
        report.auth = UserAuthType::CHITCHAT;
        // The report carries the switch and not canChat: a member without the right still reports
        // true while the switch is on.
        report.isOn = setting->isWZ;
        report.userId = self->userId();
        report.forwardType = PackCommandForwardType::FORWARD_IN_CLASSROOM;
        dispatch(report);
    }
}

} // namespace vexa::lib
