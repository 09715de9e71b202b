#pragma once

#include "lib/controller/user/SePacketCommand.h"

namespace vexa::lib {

// Sends a chat message to the own room, the sender included: it shows when it comes back.
class SeChatSendCommand final : public SePacketCommand {
public:
    void execute() override;
};

} // namespace vexa::lib
