#pragma once

#include "framework/Command.h"
#include "lib/file/IFileModel.h"

#include <memory>

namespace vexa::lib {

// Removes a file from the table.
class DeleteFileCommand : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IFileModel> fileModel_;
};

} // namespace vexa::lib
