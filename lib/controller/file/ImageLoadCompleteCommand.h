#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// A page picture has loaded: it goes to the document panel as it is.
class ImageLoadCompleteCommand : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
