#pragma once

#include "framework/Command.h"
#include "lib/model/ISettingModel.h"
#include "lib/model/ISystemModel.h"
#include "lib/model/IUserModel.h"
#include "lib/service/stream/IStreamService.h"

#include <memory>

namespace vexa::lib {

// Opens the video of the own room's video users: all of them in video teaching, else the selected
// one.
class InitUsersVideoCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IStreamService> streamService_;
    std::shared_ptr<ISystemModel> systemModel_;
    std::shared_ptr<IUserModel> userModel_;
    std::shared_ptr<ISettingModel> settingModel_;
};

} // namespace vexa::lib
