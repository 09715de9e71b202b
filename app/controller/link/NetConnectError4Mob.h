#pragma once

#include "lib/controller/link/NetConnectErrorCommand.h"

namespace vexa::app {

// The lost media connection's alert leads out through the exit.
class NetConnectError4Mob final : public lib::NetConnectErrorCommand {
protected:
    void confirm() override;
};

} // namespace vexa::app
