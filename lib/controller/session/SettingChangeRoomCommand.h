#pragma once

#include "framework/Command.h"
#include "lib/model/ISettingModel.h"
#include "lib/model/IUserModel.h"

#include <memory>

namespace vexa::lib {

// Whether the top bar's room chooser may be used.
class SettingChangeRoomCommand : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<ISettingModel> settingModel_;
    std::shared_ptr<IUserModel> userModel_;
};

} // namespace vexa::lib
