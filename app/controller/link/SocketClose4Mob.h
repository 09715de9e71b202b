#pragma once

#include "lib/controller/link/SocketCloseCommand.h"

namespace vexa::app {

// The close road whose attempts show the waiting overlay.
class SocketClose4Mob final : public lib::SocketCloseCommand {
protected:
    void sendError() override;
};

} // namespace vexa::app
