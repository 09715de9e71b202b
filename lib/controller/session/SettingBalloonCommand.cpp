#include "lib/controller/session/SettingBalloonCommand.h"
#include "lib/model/ISettingModel.h"

namespace vexa::lib {

void SettingBalloonCommand::execute() {
    inject<ISettingModel>()->globalSetting();
}

} // namespace vexa::lib
