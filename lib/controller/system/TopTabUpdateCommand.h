#pragma once

#include "framework/Command.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IUserModel.h"

#include <memory>

namespace vexa::lib {

// The tabs the own user may see, with the own room's focused tab. Nothing in the mobile client runs it.
class TopTabUpdateCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IUserModel> userModel_;
    std::shared_ptr<IRoomModel> roomModel_;
};

} // namespace vexa::lib
