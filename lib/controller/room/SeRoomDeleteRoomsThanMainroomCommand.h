#pragma once

#include "lib/controller/user/SePacketCommand.h"

namespace vexa::lib {

// Deletes every room but the main room (room command 14, no body).
class SeRoomDeleteRoomsThanMainroomCommand final : public SePacketCommand {
public:
    void execute() override;
};

} // namespace vexa::lib
