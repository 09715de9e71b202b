#pragma once

#include "framework/Command.h"
#include "lib/model/IUserModel.h"

#include <memory>

namespace vexa::lib {

// Settles the main teacher's video and audio for the own room: video first, then audio.
class InitLeaderCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IUserModel> userModel_;
};

} // namespace vexa::lib
