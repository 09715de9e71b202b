#pragma once

#include "lib/controller/user/SePacketCommand.h"

namespace vexa::lib {

// Deletes a group room (room command 15).
class SeRoomDeleteRoomCommand final : public SePacketCommand {
public:
    void execute() override;
};

} // namespace vexa::lib
