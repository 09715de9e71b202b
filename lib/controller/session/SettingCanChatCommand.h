#pragma once

#include "framework/Command.h"
#include "lib/model/ISettingModel.h"
#include "lib/model/IUserModel.h"

#include <memory>

namespace vexa::lib {

// The chat input and its chat type, from the meeting's chat switch and the own chat right.
class SettingCanChatCommand : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<ISettingModel> settingModel_;
    std::shared_ptr<IUserModel> userModel_;
};

} // namespace vexa::lib
