#pragma once

#include "lib/controller/user/SePacketCommand.h"

namespace vexa::lib {

// Asks the server to create group rooms (room command 12).
class SeRoomCreateRoomsCommand final : public SePacketCommand {
public:
    void execute() override;
};

} // namespace vexa::lib
