/*
 * Lets a change of the own chat right reach the chat input, the toolbar and the smileys.
 */
#include "app/controller/user/ReUserSyncAuth4Mob.h"
#include "framework/CommandMap.h"
#include "lib/controller/session/SettingMagicSmileyCommand.h"
#include "lib/events/ChatInputPanelEvent.h"
#include "lib/events/ChatToolBarViewEvent.h"

namespace vexa::app {

void ReUserSyncAuth4Mob::chatAuthOnOff() {
    ReUserSynAuthCommand::chatAuthOnOff();
    // For other participants the base's handling is enough, since the input and toolbar below
    // belong to the own user.
    if (!isSelf()) return;
    user->updateChatAuth(isOn);
    const int chatType = isOn ? 0 : 4; // normal chat, or marking only
    lib::ChatInputPanelEvent type(lib::ChatInputPanelEvent::UPDATA_CHAT_TYPE);
    type.chatType = chatType;
    dispatch(type);
    // The button takes the same number as the chat type, 0 or 4, so input and toolbar agree.
    lib::ChatToolBarViewEvent button(lib::ChatToolBarViewEvent::BIAO_ZHU_UPDATA_BTN);
    button.btnId = chatType;
    dispatch(button);
    commandMap().execute<lib::SettingMagicSmileyCommand>();
}

} // namespace vexa::app
