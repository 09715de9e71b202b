#pragma once

#include "lib/controller/user/SePacketCommand.h"

namespace vexa::lib {

// Calls everybody back to the main room for a while (room command 19, no body); bound to its type string
// alone.
class SeRoomTempBackToMainRoomCommand final : public SePacketCommand {
public:
    void execute() override;
};

} // namespace vexa::lib
