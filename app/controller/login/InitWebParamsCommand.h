#pragma once

#include "framework/Command.h"

namespace vexa::app {

// Turns the session parameters into the own participant and the meeting record.
class InitWebParamsCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::app
