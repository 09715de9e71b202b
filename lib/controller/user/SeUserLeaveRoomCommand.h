#pragma once

#include "lib/controller/user/SePacketCommand.h"

namespace vexa::lib {

// Sends the prepared leave request (user command 2) to the whole session. The raiser set the body fields; the
// header fields are this sender's.
class SeUserLeaveRoomCommand final : public SePacketCommand {
public:
    void execute() override;
};

} // namespace vexa::lib
