#pragma once

#include "lib/controller/meeting/ReMeetingConnectedCommand.h"
#include "lib/model/IHeatBeatModel.h"

#include <memory>

namespace vexa::app {

// The meeting reply, then the own voice setting, the session status, the room join and the heartbeat.
class ReMeetingConnect4Mob final : public lib::ReMeetingConnectedCommand {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<lib::IHeatBeatModel> heatBeatModel_;
};

} // namespace vexa::app
