#pragma once

#include "lib/controller/system/ReSystemSyncSettingCommand.h"

namespace vexa::app {

// The new setting word is decoded and the feature switches follow it.
class ReSystemSyncSetting4Mob final : public lib::ReSystemSyncSettingCommand {
public:
    void execute() override;
};

} // namespace vexa::app
