/*
 * Fetches the global setting and drops the result; no event is dispatched from here.
 */
#include "lib/controller/session/SettingBalloonCommand.h"
#include "lib/model/ISettingModel.h"

namespace vexa::lib {

void SettingBalloonCommand::resolve() {
    settingModel_ = inject<ISettingModel>();
}

void SettingBalloonCommand::execute() {
    settingModel_->globalSetting();
}

} // namespace vexa::lib
