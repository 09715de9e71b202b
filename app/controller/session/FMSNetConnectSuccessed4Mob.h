#pragma once

#include "lib/controller/meeting/FMSNetConnectSuccessed.h"

namespace vexa::app {

// The main teacher's video is settled by the main-teacher road, not by the video connection.
class FMSNetConnectSuccessed4Mob final : public lib::FMSNetConnectSuccessed {
protected:
    void videoFmsSuccessed() override {}
};

} // namespace vexa::app
