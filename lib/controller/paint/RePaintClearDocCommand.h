#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// A page was cleared for everyone (paint command 4): its layer and its drawing model entry are emptied.
class RePaintClearDocCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
