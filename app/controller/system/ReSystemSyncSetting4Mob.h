#pragma once

#include "lib/controller/system/ReSystemSyncSettingCommand.h"
#include "lib/model/ISettingModel.h"

#include <memory>

namespace vexa::app {

// The new setting word is decoded and the feature switches follow it.
class ReSystemSyncSetting4Mob final : public lib::ReSystemSyncSettingCommand {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<lib::ISettingModel> settingModel_;
};

} // namespace vexa::app
