#pragma once

#include "lib/controller/session/ReRoomGetRoomListCommand.h"

namespace vexa::app {

// The room list, then on every list: the hands-up button, the teacher's head, the logged-in notice
// and the own speaking state.
class ReRoomGetRoomList4Mob final : public lib::ReRoomGetRoomListCommand {
public:
    void execute() override;
};

} // namespace vexa::app
