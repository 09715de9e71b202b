#pragma once

#include "lib/controller/user/SePacketCommand.h"

namespace vexa::lib {

// Asks the server for a page's drawing objects (paint command 2).
class SePaintGetObjsCommand final : public SePacketCommand {
public:
    void execute() override;
};

} // namespace vexa::lib
