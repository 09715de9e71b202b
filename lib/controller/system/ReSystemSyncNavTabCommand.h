#pragma once

#include "framework/Command.h"
#include "lib/model/vo/RoomVO.h"

namespace vexa::lib {

// The teacher switched the class's tab: it is stored on the own room, whichever room the notice names.
class ReSystemSyncNavTabCommand : public fw::Command {
public:
    void execute() override;

    int tab = 0;
    // Null while the own room has no record; nothing is changed then.
    RoomVOPtr roomvo;
};

} // namespace vexa::lib
