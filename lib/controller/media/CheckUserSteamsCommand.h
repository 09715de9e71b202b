#pragma once

#include "framework/Command.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IUserModel.h"

#include <memory>

namespace vexa::lib {

// A participant is now in a room: the main teacher gets the main-teacher settlement, anyone else who
// may speak and speaks is heard. Nothing is closed here.
class CheckUserSteamsCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IUserModel> userModel_;
    std::shared_ptr<IRoomModel> roomModel_;
};

} // namespace vexa::lib
