#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// The start of the join road: the two media connections, then (once both stand) the meeting login.
class ConnectServiceCommand : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
