#pragma once

#include "framework/Command.h"

namespace vexa::app {

// Moves the participant's own cursor through the focus document and shows it there.
class FilePlayerChangePageAndFrame : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::app
