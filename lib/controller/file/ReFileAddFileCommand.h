#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// Files added to a list by the server enter the table, owned by their room.
class ReFileAddFileCommand : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
