#pragma once

#include "lib/controller/user/SePacketCommand.h"

namespace vexa::lib {

// Asks the server for a page's stored drawing commands (paint command 3).
class SePaintGetCmdsCommand final : public SePacketCommand {
public:
    void execute() override;
};

} // namespace vexa::lib
