#pragma once

#include "framework/Command.h"
#include "lib/user/IUser.h"

namespace vexa::lib {

// A participant left a room (user command 2): his record, streams, hand and room list follow.
class ReUserLeaveRoomCommand : public fw::Command {
public:
    void execute() override;

protected:
    virtual void updateVideoUI(int) {}
    // The own participant left its room: the room's media and the hand go.
    virtual void selfLeave();

    int roomLeft = 0;
    IUserPtr user;
    IUserPtr userself;
};

} // namespace vexa::lib
