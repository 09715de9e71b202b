#pragma once

#include "framework/Command.h"
#include "lib/file/IFileModel.h"

#include <memory>

namespace vexa::lib {

// After the room's data: shows the whiteboard's current page and asks for its stored commands.
class PaintInitCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IFileModel> fileModel_;
};

} // namespace vexa::lib
