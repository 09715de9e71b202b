#pragma once

#include "lib/controller/user/SePacketCommand.h"

namespace vexa::lib {

// Sends the prepared hands-up request (user command 15) to the own room. The raiser set the body fields; the
// header fields are this sender's.
class SeUserSyncHandsUpCommand final : public SePacketCommand {
public:
    void execute() override;
};

} // namespace vexa::lib
