#pragma once

#include "framework/Command.h"
#include "lib/model/IUserModel.h"

#include <memory>

namespace vexa::lib {

// Asks for the initial data of the room the own participant is now in.
class GetSelfRoomInitData : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IUserModel> userModel_;
};

} // namespace vexa::lib
