#pragma once

#include "framework/Command.h"
#include "lib/model/IUserModel.h"

#include <memory>

namespace vexa::app {

// The raise-hand button's request to the server; the hand itself follows the server's notice.
class MenuHandsUpBtnClick final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<lib::IUserModel> userModel_;
};

} // namespace vexa::app
