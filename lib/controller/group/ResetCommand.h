#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// The own participant leaves the room on screen through a regrouping: its chat lines, media player,
// live streams, raised hand and focused media and document go. Runs on the state before the models
// take the new layout.
class ResetCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
