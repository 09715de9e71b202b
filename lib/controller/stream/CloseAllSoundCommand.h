#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// Run directly: remembers the global sound volume in force, then mutes all sound.
class CloseAllSoundCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
