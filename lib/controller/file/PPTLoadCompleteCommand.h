#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// Wraps a loaded presentation player in the slide-show container and hands it to the document panel.
class PPTLoadCompleteCommand : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
