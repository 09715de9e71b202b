#pragma once

#include "framework/Command.h"

namespace vexa::app {

// Waits for the application's invocation and takes the session parameters from it.
class CheckLoginCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::app
