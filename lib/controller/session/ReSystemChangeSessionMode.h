#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// System command 22: the lesson phase goes into the meeting record and the top bar is told.
class ReSystemChangeSessionMode final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
