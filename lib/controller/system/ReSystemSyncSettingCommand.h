#pragma once

#include "framework/Command.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/ISystemModel.h"

#include <memory>

namespace vexa::lib {

// The meeting's setting word changed (system command 1): stored as received.
class ReSystemSyncSettingCommand : public fw::Command {
public:
    void resolve() override;
    void execute() override;

protected:
    int oldSetting = 0;
    int setting = 0;

private:
    std::shared_ptr<ISystemModel> systemModel_;
    std::shared_ptr<IMeetingModel> meetingModel_;
};

} // namespace vexa::lib
