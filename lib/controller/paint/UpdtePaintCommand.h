#pragma once

#include "framework/Command.h"
#include "lib/file/IFileModel.h"
#include "lib/paint/PaintModel.h"

#include <memory>

namespace vexa::lib {

// A drawing command from the server: into the drawing model, and drawn when its page is on show.
class UpdtePaintCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<PaintModel> paintModel_;
    std::shared_ptr<IFileModel> fileModel_;
};

} // namespace vexa::lib
