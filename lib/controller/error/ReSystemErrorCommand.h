#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// A request the server refused: the result code picks the error command that tells the participant.
class ReSystemErrorCommand : public fw::Command {
public:
    void execute() override;

protected:
    // Runs the command of the code; the library's table.
    virtual void runError(int code);
};

} // namespace vexa::lib
