#pragma once

#include "framework/Command.h"
#include "lib/model/IUserModel.h"

#include <memory>

namespace vexa::lib {

// A hand raised or lowered (user command 15); the own hand too follows the server.
class ReUserSyncHandsUpCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IUserModel> userModel_;
};

} // namespace vexa::lib
