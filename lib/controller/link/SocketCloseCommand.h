#pragma once

#include "lib/controller/error/ErrorCommand.h"
#include "lib/model/IHeatBeatModel.h"
#include "lib/service/socket/ISocketService.h"
#include "lib/service/stream/IStreamService.h"

#include <memory>

namespace vexa::lib {

// The server closed the socket: another attempt while some are left, else give up: sound off,
// socket, media connections and heartbeat down, and the server-down alert.
class SocketCloseCommand : public ErrorCommand {
public:
    void resolve() override;
    void execute() override;

protected:
    // The reconnect step.
    virtual void sendError();
    AlertVOPtr alertVo() override;
    QString msg() override;
    void confirm() override;

private:
    std::shared_ptr<ISocketService> socketService_;
    std::shared_ptr<IStreamService> streamService_;
    std::shared_ptr<IHeatBeatModel> heatBeatModel_;
};

} // namespace vexa::lib
