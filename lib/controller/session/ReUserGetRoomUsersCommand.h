#pragma once

#include "framework/Command.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IUserModel.h"

#include <memory>

namespace vexa::lib {

// The users of the meeting: registers them, marks the own room's host and lets everyone in a group
// room speak; the meeting-wide list leads on to the room list.
class ReUserGetRoomUsersCommand : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    static bool notTrial(int role);
    std::shared_ptr<IUserModel> userModel_;
    std::shared_ptr<IRoomModel> roomModel_;
};

} // namespace vexa::lib
