#pragma once

#include "framework/Command.h"
#include "lib/file/IFileModel.h"
#include "lib/paint/PaintModel.h"

#include <memory>

namespace vexa::lib {

// Shows a file's page: the layer is emptied, then replayed from the drawing model, or the page's stored
// commands are asked for when the model holds none.
class SetPaintIndexCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IFileModel> fileModel_;
    std::shared_ptr<PaintModel> paintModel_;
};

} // namespace vexa::lib
