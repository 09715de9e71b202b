#pragma once

#include "framework/Command.h"
#include "lib/service/socket/ISocketService.h"

#include <memory>

namespace vexa::lib {

// The meeting login: opens a new classroom socket and queues the login frame on it.
class SeMeetingConnectCommand : public fw::Command {
public:
    void resolve() override;
    void execute() override;

protected:
    // A port outside the TCP range would be wrapped into some other port: nothing is connected and
    // nothing queued. The library form only logs.
    virtual void refusePort(int port);

private:
    std::shared_ptr<ISocketService> socketService_;
};

} // namespace vexa::lib
