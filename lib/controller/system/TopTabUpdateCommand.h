#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// The tabs the own user may see, with the own room's focused tab. Nothing in the mobile client runs it.
class TopTabUpdateCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
