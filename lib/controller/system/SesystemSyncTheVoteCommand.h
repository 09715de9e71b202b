#pragma once

#include "lib/controller/user/SePacketCommand.h"

namespace vexa::lib {

// Sends a vote request to the own room; the event's type picks the command.
class SesystemSyncTheVoteCommand final : public SePacketCommand {
public:
    void execute() override;
};

} // namespace vexa::lib
