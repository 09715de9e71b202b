#pragma once

#include "framework/Command.h"

namespace vexa::app {

// Waits for the application's invocation: with an argument the session parameters come from it, without one
// the web login page opens.
class CheckLoginCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::app
