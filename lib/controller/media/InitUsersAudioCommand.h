#pragma once

#include "framework/Command.h"
#include "lib/model/ISystemModel.h"
#include "lib/model/IUserModel.h"
#include "lib/service/stream/IStreamService.h"

#include <memory>

namespace vexa::lib {

// Settles the audio of every participant of the own room at once: who may speak and speaks is
// heard (the own user published), everyone else closed.
class InitUsersAudioCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IStreamService> streamService_;
    std::shared_ptr<ISystemModel> systemModel_;
    std::shared_ptr<IUserModel> userModel_;
};

} // namespace vexa::lib
