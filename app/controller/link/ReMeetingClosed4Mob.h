#pragma once

#include "lib/controller/link/ReMeetingClosedCommand.h"

namespace vexa::app {

// The session-over alert leads out through the exit; on iOS it only closes.
class ReMeetingClosed4Mob final : public lib::ReMeetingClosedCommand {
protected:
    std::unique_ptr<lib::AlertEvent> alertEvent() override;
    void onOK() override;
};

} // namespace vexa::app
