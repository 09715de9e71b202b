#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// Asks for a page's stored commands when none are held, then shows the page.
class PaintCheckPageDataCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
