#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// The meeting login: opens a new classroom socket and queues the login frame on it.
class SeMeetingConnectCommand : public fw::Command {
public:
    void execute() override;

protected:
    // A port outside the TCP range would be wrapped into some other port: nothing is connected and
    // nothing queued. The library form only logs.
    virtual void refusePort(int port);
};

} // namespace vexa::lib
