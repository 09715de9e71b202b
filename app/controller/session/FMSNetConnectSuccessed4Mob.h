#pragma once

#include "framework/CommandMap.h"
#include "lib/controller/meeting/FMSNetConnectSuccessed.h"
#include "lib/controller/system/CheckScreenShareCommand.h"

namespace vexa::app {

// The main teacher's video is settled by the main-teacher road, not by the video connection; the
// screen-share connection's success takes the share road up again.
class FMSNetConnectSuccessed4Mob final : public lib::FMSNetConnectSuccessed {
protected:
    void videoFmsSuccessed() override {}
    void screenFmsSuccessed() override { commandMap().execute<lib::CheckScreenShareCommand>(); }
};

} // namespace vexa::app
