#pragma once

#include "framework/Command.h"
#include "lib/file/IFileModel.h"
#include "lib/paint/PaintModel.h"

#include <memory>

namespace vexa::lib {

// A page's stored commands (paint command 3) become drawing commands on the bus, each element once.
class RePaintGetCmdsCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IFileModel> fileModel_;
    std::shared_ptr<PaintModel> paintModel_;
};

} // namespace vexa::lib
