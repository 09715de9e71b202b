#pragma once

#include "framework/Command.h"
#include "lib/paint/PaintModel.h"

#include <memory>

namespace vexa::lib {

// Asks for a page's stored commands when none are held, then shows the page.
class PaintCheckPageDataCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<PaintModel> paintModel_;
};

} // namespace vexa::lib
