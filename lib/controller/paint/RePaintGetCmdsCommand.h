#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// A page's stored commands (paint command 3) become drawing commands on the bus, each element once.
class RePaintGetCmdsCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
