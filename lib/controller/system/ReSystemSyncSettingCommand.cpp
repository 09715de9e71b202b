/*
 * Writes the new setting word to the meeting record, if there is one, and to the system model.
 */
#include "lib/controller/system/ReSystemSyncSettingCommand.h"
#include "lib/events/packer/system/PackSystemSyncSettingEvent.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/ISystemModel.h"

namespace vexa::lib {

void ReSystemSyncSettingCommand::resolve() {
    systemModel_ = inject<ISystemModel>();
    meetingModel_ = inject<IMeetingModel>();
}

void ReSystemSyncSettingCommand::execute() {
    auto system = systemModel_;
    // Read before setSetting replaces it, so a subclass can compare the old word with the new one.
    oldSetting = system->setting();
    setting = event<PackSystemSyncSettingEvent>().obj;
    if (const MeetingVOPtr meeting = meetingModel_->meetingVO()) meeting->setting = setting;
    system->setSetting(setting);
}

} // namespace vexa::lib
