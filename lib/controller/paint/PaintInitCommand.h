#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// After the room's data: shows the whiteboard's current page and asks for its stored commands.
class PaintInitCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
