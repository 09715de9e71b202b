#pragma once

#include "framework/Command.h"

namespace vexa::app {

// Turns the back key into a confirmation that leads to the exit.
class MonitorSystemKeyCommand final : public fw::Command {
public:
    void execute() override;

private:
    int listener_ = 0;
};

} // namespace vexa::app
