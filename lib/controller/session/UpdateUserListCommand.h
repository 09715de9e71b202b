#pragma once

#include "framework/Command.h"
#include "lib/model/ISettingModel.h"
#include "lib/model/IUserModel.h"

#include <memory>

namespace vexa::lib {

// Rebuilds the own room's visible user list and announces it with the meeting's head count.
class UpdateUserListCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IUserModel> userModel_;
    std::shared_ptr<ISettingModel> settingModel_;
};

} // namespace vexa::lib
