#pragma once

#include "framework/Command.h"
#include "lib/model/vo/RoomVO.h"
#include "lib/user/IUser.h"

namespace vexa::lib {

// Sets up the room the own participant is in after a regrouping: the visible user list, the main
// room's arrival or the group's speakers, the focused document and media, and the session status.
// No join request goes out.
class InitGroupCommand : public fw::Command {
public:
    void execute() override;

    // The own room; null when the room list lacks it (its focus steps are then skipped).
    RoomVOPtr room;

protected:
    IUserPtr self;

private:
    void openGroupAudio(int roomId);
    void openFocus();
};

} // namespace vexa::lib
