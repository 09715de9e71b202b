/*
 * Extends the base's handling of a room's initial data with the chat panel's set-up and four
 * setting commands. The tab takes its own path through updateTopTab(), an override of a base hook
 * that passes it to the main view.
 */
#include "app/controller/session/ReRoomGetInitData4Mob.h"
#include "app/model/IUIModel.h"
#include "framework/CommandMap.h"
#include "lib/controller/session/SettingBalloonCommand.h"
#include "lib/controller/session/SettingCanChatCommand.h"
#include "lib/controller/session/SettingChangeRoomCommand.h"
#include "lib/controller/session/SettingMagicSmileyCommand.h"
#include "lib/events/ChatOutPanelEvent.h"
#include "lib/events/MainViewEvent.h"

namespace vexa::app {

void ReRoomGetInitData4Mob::resolve() {
    lib::ReRoomGetInitDataCommand::resolve();
    uIModel_ = inject<IUIModel>();
}

void ReRoomGetInitData4Mob::execute() {
    ReRoomGetInitDataCommand::execute();
    // Data the base did not apply must not reach the chat panel or the switches.
    if (!applied()) return;
    dispatch(lib::ChatOutPanelEvent(lib::ChatOutPanelEvent::INIT_LAGEVAGE));
    // ReSystemSyncSetting4Mob runs these same four commands after a changed setting, so the two
    // lists need to stay in step.
    commandMap().execute<lib::SettingCanChatCommand>();
    commandMap().execute<lib::SettingMagicSmileyCommand>();
    commandMap().execute<lib::SettingBalloonCommand>();
    commandMap().execute<lib::SettingChangeRoomCommand>();
}

void ReRoomGetInitData4Mob::updateTopTab() {
    // While the teacher's camera is shown the tab is not passed on, so new room data does not pull
    // the user away from the video.
    if (uIModel_->showTeacherCamera()) return;
    dispatch(lib::MainViewEvent(lib::MainViewEvent::CHANGE_VIEWS_VISIBLE, focusNavigationTab));
}

} // namespace vexa::app
