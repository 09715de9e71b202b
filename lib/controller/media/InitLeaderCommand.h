#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// Settles the main teacher's video and audio for the own room: video first, then audio.
class InitLeaderCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
