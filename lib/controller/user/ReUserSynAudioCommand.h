#pragma once

#include "framework/Command.h"
#include "lib/model/IUserModel.h"

#include <memory>

namespace vexa::lib {

// A participant's speaking state (user command 9): his audio is opened or closed to match.
class ReUserSynAudioCommand : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IUserModel> userModel_;
};

} // namespace vexa::lib
