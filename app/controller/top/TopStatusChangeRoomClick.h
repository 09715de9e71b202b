#pragma once

#include "framework/Command.h"
#include "lib/model/ISystemModel.h"
#include "lib/model/IUserModel.h"

#include <memory>

namespace vexa::app {

// A room chosen in the top bar: leave the own room and join the chosen one.
class TopStatusChangeRoomClick final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<lib::IUserModel> userModel_;
    std::shared_ptr<lib::ISystemModel> systemModel_;
};

} // namespace vexa::app
