#pragma once

#include "lib/controller/user/SePacketCommand.h"

namespace vexa::lib {

// Asks the server for a room's initial data (room command 3).
class SeRoomGetInitDataCommand final : public SePacketCommand {
public:
    void execute() override;
};

} // namespace vexa::lib
