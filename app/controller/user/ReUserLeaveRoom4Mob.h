#pragma once

#include "lib/controller/user/ReUserLeaveRoomCommand.h"

namespace vexa::app {

// The leave notice as this client applies it.
class ReUserLeaveRoom4Mob final : public lib::ReUserLeaveRoomCommand {};

} // namespace vexa::app
