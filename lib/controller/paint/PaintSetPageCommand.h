#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// A document or the whiteboard came to a page: the whiteboard's record follows, then the page is shown.
class PaintSetPageCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
