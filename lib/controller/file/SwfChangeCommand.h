#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// An animation reached another page by itself; the one who opened it follows it.
class SwfChangeCommand : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
