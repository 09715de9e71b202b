#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// Another user's live drawing command (paint command 1) becomes a drawing command on the bus.
class RePaintLiveCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
