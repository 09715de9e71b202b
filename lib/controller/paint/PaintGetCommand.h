#pragma once

#include "framework/Command.h"
#include "lib/paint/PaintModel.h"

#include <memory>

namespace vexa::lib {

// Asks the server for a page's stored commands while the drawing model holds nothing for it.
class PaintGetCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<PaintModel> paintModel_;
};

} // namespace vexa::lib
