#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// Turns the lesson phase into the top bar's status and writes it, with the own room, into the
// mode-change event the top bar reads next.
class UpdateSessionStatusCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
