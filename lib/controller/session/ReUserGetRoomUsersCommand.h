#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// The users of the meeting: registers them, marks the own room's host and lets everyone in a group
// room speak; the meeting-wide list leads on to the room list.
class ReUserGetRoomUsersCommand : public fw::Command {
public:
    void execute() override;

private:
    static bool notTrial(int role);
};

} // namespace vexa::lib
