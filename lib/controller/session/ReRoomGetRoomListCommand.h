#pragma once

#include "framework/Command.h"
#include "lib/service/parse/room/PackRoomOt_4.h"

namespace vexa::lib {

// The room list: rooms, their settings, everyone's role and names and every room's host; the first
// list after a join brings the logged-in state.
class ReRoomGetRoomListCommand : public fw::Command {
public:
    void execute() override;

    PackRoomOt_4 result;
};

} // namespace vexa::lib
