#pragma once

#include "lib/controller/user/SePacketCommand.h"

namespace vexa::lib {

// Sends a speaking switch (user command 6) to the own room but the sender, whatever forward rule the event
// holds.
class SeUserSynAudioCommand final : public SePacketCommand {
public:
    void execute() override;
};

} // namespace vexa::lib
