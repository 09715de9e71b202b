#pragma once

#include "lib/controller/group/InitGroupCommand.h"

namespace vexa::app {

// The group setup, then the main screen's tab and, in the main room, the chat and feature switches
// and the own drawing and speaking state; last the own room join notice.
class InItGroup4Mob final : public lib::InitGroupCommand {
public:
    void execute() override;
};

} // namespace vexa::app
