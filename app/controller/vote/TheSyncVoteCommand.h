#pragma once

#include "framework/Command.h"

namespace vexa::app {

// The participant's answer goes to the session's vote sender.
class TheSyncVoteCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::app
