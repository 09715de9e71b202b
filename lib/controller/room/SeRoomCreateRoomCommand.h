#pragma once

#include "lib/controller/user/SePacketCommand.h"

namespace vexa::lib {

// Asks the server to create one room (room command 13, no body).
class SeRoomCreateRoomCommand final : public SePacketCommand {
public:
    void execute() override;
};

} // namespace vexa::lib
