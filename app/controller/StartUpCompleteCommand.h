#pragma once

#include "framework/Command.h"

namespace vexa::app {

// Puts the first three screens on the root, announces portrait and starts the network and login
// checks.
class StartUpCompleteCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::app
