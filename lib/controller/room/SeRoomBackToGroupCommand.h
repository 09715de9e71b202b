#pragma once

#include "lib/controller/user/SePacketCommand.h"

namespace vexa::lib {

// Sends everybody back to the groups (room command 20, no body); bound to its type string alone.
class SeRoomBackToGroupCommand final : public SePacketCommand {
public:
    void execute() override;
};

} // namespace vexa::lib
