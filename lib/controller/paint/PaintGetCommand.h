#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// Asks the server for a page's stored commands while the drawing model holds nothing for it.
class PaintGetCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
