#pragma once

#include "lib/controller/session/ReUserJoinRoomCommand.h"

namespace vexa::app {

// The join notice; another participant's needs no camera-size check here.
class ReUserJoinRoom4Mob final : public lib::ReUserJoinRoomCommand {
protected:
    void otherJoin() override { announceOtherJoin(); }
};

} // namespace vexa::app
