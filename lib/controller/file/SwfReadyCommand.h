#pragma once

#include "framework/Command.h"
#include "lib/file/IFileModel.h"

#include <memory>

namespace vexa::lib {

// A shown container knows its pages: they are stored and the document is shown at the cursor.
class SwfReadyCommand : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IFileModel> fileModel_;
};

} // namespace vexa::lib
