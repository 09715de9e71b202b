#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// Run directly: the global sound volume back to the remembered value, at once.
class OpenAllSoundCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
