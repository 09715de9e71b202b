#pragma once

#include "lib/controller/user/SePacketCommand.h"

namespace vexa::lib {

// Asks the server for the room list (room command 4).
class SeRoomGetRoomListCommand final : public SePacketCommand {
public:
    void execute() override;
};

} // namespace vexa::lib
