#pragma once

#include "framework/Command.h"
#include "lib/model/IUserModel.h"

#include <memory>

namespace vexa::app {

// Speaking on or off from the microphone button: the request, the own flag, the own audio.
class MenuSoundBtnClick final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<lib::IUserModel> userModel_;
};

} // namespace vexa::app
