#pragma once

#include "framework/Command.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IUserModel.h"
#include "lib/model/vo/RoomVO.h"

#include <memory>

namespace vexa::lib {

// The teacher switched the class's tab: it is stored on the own room, whichever room the notice names.
class ReSystemSyncNavTabCommand : public fw::Command {
public:
    void resolve() override;
    void execute() override;

    int tab = 0;
    // Null while the own room has no record; nothing is changed then.
    RoomVOPtr roomvo;

private:
    std::shared_ptr<IUserModel> userModel_;
    std::shared_ptr<IRoomModel> roomModel_;
};

} // namespace vexa::lib
