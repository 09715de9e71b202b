#pragma once

#include "lib/controller/error/ErrorCommand.h"
#include "lib/model/IHeatBeatModel.h"
#include "lib/service/socket/ISocketService.h"
#include "lib/service/stream/IStreamService.h"

#include <memory>

namespace vexa::lib {

// The server closed the session: socket, audio and video connections and the heartbeat go down and
// the session-over alert is shown.
class ReMeetingClosedCommand : public ErrorCommand {
public:
    void resolve() override;
    void execute() override;

protected:
    std::unique_ptr<AlertEvent> alertEvent() override;
    // The confirm button's action.
    virtual void onOK();

private:
    std::shared_ptr<ISocketService> socketService_;
    std::shared_ptr<IStreamService> streamService_;
    std::shared_ptr<IHeatBeatModel> heatBeatModel_;
};

} // namespace vexa::lib
