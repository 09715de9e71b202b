#pragma once

#include "framework/Command.h"

namespace vexa::app {

// Speaking on or off from the microphone button: the request, the own flag, the own audio.
class MenuSoundBtnClick final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::app
