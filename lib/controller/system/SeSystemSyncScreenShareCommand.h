#pragma once

#include "lib/controller/user/SePacketCommand.h"

namespace vexa::lib {

// Sends the prepared screen-share record (system command 11) to the rest of the room.
class SeSystemSyncScreenShareCommand final : public SePacketCommand {
public:
    void execute() override;
};

} // namespace vexa::lib
