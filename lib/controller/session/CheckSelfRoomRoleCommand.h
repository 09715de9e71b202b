#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// Marks the own participant as the main teacher (main room) or as the host of its group room.
class CheckSelfRoomRoleCommand : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
