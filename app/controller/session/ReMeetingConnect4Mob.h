#pragma once

#include "lib/controller/meeting/ReMeetingConnectedCommand.h"

namespace vexa::app {

// The meeting reply, then the own voice setting, the session status, the room join and the heartbeat.
class ReMeetingConnect4Mob final : public lib::ReMeetingConnectedCommand {
public:
    void execute() override;
};

} // namespace vexa::app
