#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// An animation has loaded: it is wrapped in a paged container for the document panel.
class NormalSwfLoadCompleteCommand : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
