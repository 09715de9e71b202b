#pragma once

#include "lib/controller/user/SePacketCommand.h"

namespace vexa::lib {

// Gives a room another host (room command 5).
class SeRoomChangeHosterCommand final : public SePacketCommand {
public:
    void execute() override;
};

} // namespace vexa::lib
