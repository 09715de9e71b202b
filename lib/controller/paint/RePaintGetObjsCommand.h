#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// A page's drawing objects (paint command 2): nothing here asks for them, so nothing is done.
class RePaintGetObjsCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
