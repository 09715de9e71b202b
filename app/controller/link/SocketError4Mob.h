#pragma once

#include "lib/controller/link/SocketErrorCommand.h"
#include "lib/service/socket/ISocketService.h"

#include <memory>

namespace vexa::app {

// The reconnect step with the waiting overlay over the room until the join road is through again.
class SocketError4Mob final : public lib::SocketErrorCommand {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<lib::ISocketService> socketService_;
};

} // namespace vexa::app
