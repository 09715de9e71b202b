#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// Asks whether to clear a page; on confirm asks the server to clear it for everyone.
class PaintClearAllCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
