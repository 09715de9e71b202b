#pragma once

#include "lib/controller/user/SePacketCommand.h"

namespace vexa::lib {

// Asks for a page's drawings to be cleared in the own room (paint command 4).
class SePaintClearDocCommand final : public SePacketCommand {
public:
    void execute() override;
};

} // namespace vexa::lib
