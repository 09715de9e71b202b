/*
 * Puts a changed session setting into the setting model, then reruns the commands for the features
 * it switches.
 */
#include "app/controller/system/ReSystemSyncSetting4Mob.h"
#include "framework/CommandMap.h"
#include "lib/controller/session/SettingBalloonCommand.h"
#include "lib/controller/session/SettingCanChatCommand.h"
#include "lib/controller/session/SettingChangeRoomCommand.h"
#include "lib/controller/session/SettingMagicSmileyCommand.h"
#include "lib/model/ISettingModel.h"

namespace vexa::app {

void ReSystemSyncSetting4Mob::resolve() {
    lib::ReSystemSyncSettingCommand::resolve();
    settingModel_ = inject<lib::ISettingModel>();
}

void ReSystemSyncSetting4Mob::execute() {
    ReSystemSyncSettingCommand::execute();
    // The setting is an inherited member, read after the base's execute(). The model takes it in
    // ahead of the four commands, so whatever they read from the model is the new setting and not
    // the previous one.
    settingModel_->updateGlobalSetting(setting);
    commandMap().execute<lib::SettingCanChatCommand>();
    commandMap().execute<lib::SettingMagicSmileyCommand>();
    commandMap().execute<lib::SettingBalloonCommand>();
    commandMap().execute<lib::SettingChangeRoomCommand>();
}

} // namespace vexa::app
