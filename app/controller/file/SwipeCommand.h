#pragma once

#include "framework/Command.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IUserModel.h"
#include "lib/model/vo/RoomVO.h"
#include "lib/user/IUser.h"

#include <memory>

namespace vexa::app {

// A swipe on the room screen becomes a player action on the room's focus document. The names
// cross on purpose: a finger moving right asks for the page on the left.
class SwipeCommand : public fw::Command {
public:
    void resolve() override;
    void execute() override;

protected:
    // The player action of this swipe.
    virtual QString action() const = 0;
    // Whether there is somewhere to go; every swipe but the step back always may.
    virtual bool canMove() const { return true; }

    lib::IUserPtr userself;
    lib::RoomVOPtr room;
    int fileId = 0;

private:
    std::shared_ptr<lib::IUserModel> userModel_;
    std::shared_ptr<lib::IRoomModel> roomModel_;
};

} // namespace vexa::app
