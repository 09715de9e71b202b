#pragma once

#include "lib/controller/user/SePacketCommand.h"

namespace vexa::lib {

// Sends a video switch (user command 8) to the own room.
class SeUserSynVideoCommand final : public SePacketCommand {
public:
    void execute() override;
};

} // namespace vexa::lib
