#pragma once

#include "framework/Command.h"
#include "lib/file/IFileModel.h"
#include "lib/paint/PaintModel.h"

#include <memory>

namespace vexa::lib {

// A page was cleared for everyone (paint command 4): its layer and its drawing model entry are emptied.
class RePaintClearDocCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IFileModel> fileModel_;
    std::shared_ptr<PaintModel> paintModel_;
};

} // namespace vexa::lib
