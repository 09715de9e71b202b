#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// Hands the seek, pause, resume and volume requests to the player.
class MediaStreemCommand : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
