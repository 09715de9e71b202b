#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// Takes a closed document off the screen: clears the focus, forgets the teacher's position, hides its drawing
// layer, and stops any load spinner.
class CloseFileCommand : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
