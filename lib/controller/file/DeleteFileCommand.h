#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// Removes a file from the table.
class DeleteFileCommand : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
