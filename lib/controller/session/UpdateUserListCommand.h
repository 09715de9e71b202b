#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// Rebuilds the own room's visible user list and announces it with the meeting's head count.
class UpdateUserListCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
