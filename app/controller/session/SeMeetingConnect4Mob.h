#pragma once

#include "lib/controller/meeting/SeMeetingConnectCommand.h"

namespace vexa::app {

// The meeting login; a port that cannot be connected gets an alert that leads out.
class SeMeetingConnect4Mob final : public lib::SeMeetingConnectCommand {
protected:
    void refusePort(int port) override;
};

} // namespace vexa::app
