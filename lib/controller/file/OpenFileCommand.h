#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// The library's open: like the mobile one, but from the outside store for files marked "from7niu", office
// documents loaded, and a slide show loaded as the player movie. The mobile layer binds its own instead.
class OpenFileCommand : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
