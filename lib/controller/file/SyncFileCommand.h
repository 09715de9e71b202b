#pragma once

#include "framework/Command.h"
#include "lib/file/IFileModel.h"
#include "lib/model/IResModel.h"

#include <memory>

namespace vexa::lib {

// The library's re-show of a document at the cursor; the whiteboard only moves to the page.
class SyncFileCommand : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IFileModel> fileModel_;
    std::shared_ptr<IResModel> resModel_;
};

} // namespace vexa::lib
