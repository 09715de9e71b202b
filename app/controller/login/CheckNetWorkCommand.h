#pragma once

#include "framework/Command.h"

namespace vexa::app {

// Starts the one-time reachability probe; an unreachable network gets the no-network alert.
class CheckNetWorkCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::app
