#pragma once

#include "lib/controller/error/ErrorCommand.h"

namespace vexa::lib {

// The server closed the socket: another attempt while some are left, else give up: sound off,
// socket, media connections and heartbeat down, and the server-down alert.
class SocketCloseCommand : public ErrorCommand {
public:
    void execute() override;

protected:
    // The reconnect step.
    virtual void sendError();
    AlertVOPtr alertVo() override;
    QString msg() override;
    void confirm() override;
};

} // namespace vexa::lib
