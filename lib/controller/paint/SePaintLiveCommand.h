#pragma once

#include "lib/controller/user/SePacketCommand.h"

namespace vexa::lib {

// Sends a live drawing command to the rest of the room (paint command 1).
class SePaintLiveCommand final : public SePacketCommand {
public:
    void execute() override;
};

} // namespace vexa::lib
