#include "lib/controller/system/ReSystemSyncSettingCommand.h"
#include "lib/events/packer/system/PackSystemSyncSettingEvent.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/ISystemModel.h"

namespace vexa::lib {

void ReSystemSyncSettingCommand::execute() {
    auto system = inject<ISystemModel>();
    oldSetting = system->setting();
    setting = event<PackSystemSyncSettingEvent>().obj;
    if (const MeetingVOPtr meeting = inject<IMeetingModel>()->meetingVO()) meeting->setting = setting;
    system->setSetting(setting);
}

} // namespace vexa::lib
