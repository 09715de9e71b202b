#pragma once

#include "framework/Command.h"
#include "lib/file/IFileModel.h"

#include <memory>

namespace vexa::lib {

// Files added to a list by the server enter the table, owned by their room.
class ReFileAddFileCommand : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IFileModel> fileModel_;
};

} // namespace vexa::lib
