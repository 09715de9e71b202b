#pragma once

#include "lib/controller/link/SocketErrorCommand.h"

namespace vexa::app {

// The reconnect step with the waiting overlay over the room until the join road is through again.
class SocketError4Mob final : public lib::SocketErrorCommand {
public:
    void execute() override;
};

} // namespace vexa::app
