#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// A hand raised or lowered (user command 15); the own hand too follows the server.
class ReUserSyncHandsUpCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
