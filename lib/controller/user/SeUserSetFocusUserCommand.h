#pragma once

#include "lib/controller/user/SePacketCommand.h"

namespace vexa::lib {

// Sends the prepared focus-user request (user command 16) to the own room. The raiser set the body fields;
// the header fields are this sender's.
class SeUserSetFocusUserCommand final : public SePacketCommand {
public:
    void execute() override;
};

} // namespace vexa::lib
