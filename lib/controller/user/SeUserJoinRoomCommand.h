#pragma once

#include "lib/controller/user/SePacketCommand.h"

namespace vexa::lib {

// Sends the join request (user command 1) to every participant of the session.
class SeUserJoinRoomCommand final : public SePacketCommand {
public:
    void execute() override;
};

} // namespace vexa::lib
