#pragma once

#include "lib/controller/error/ErrorCommand.h"

namespace vexa::lib {

// The server closed the session: socket, audio and video connections and the heartbeat go down and
// the session-over alert is shown.
class ReMeetingClosedCommand : public ErrorCommand {
public:
    void execute() override;

protected:
    std::unique_ptr<AlertEvent> alertEvent() override;
    // The confirm button's action.
    virtual void onOK();
};

} // namespace vexa::lib
