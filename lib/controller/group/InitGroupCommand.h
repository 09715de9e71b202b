#pragma once

#include "framework/Command.h"
#include "lib/file/IFileModel.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IUserModel.h"
#include "lib/model/vo/RoomVO.h"
#include "lib/user/IUser.h"

#include <memory>

namespace vexa::lib {

// Sets up the room the own participant is in after a regrouping: the visible user list, the main
// room's arrival or the group's speakers, the focused document and media, and the session status.
// No join request goes out.
class InitGroupCommand : public fw::Command {
public:
    void resolve() override;
    void execute() override;

    // The own room; null when the room list lacks it (its focus steps are then skipped).
    RoomVOPtr room;

protected:
    IUserPtr self;

private:
    void openGroupAudio(int roomId);
    void openFocus();
    std::shared_ptr<IUserModel> userModel_;
    std::shared_ptr<IRoomModel> roomModel_;
    std::shared_ptr<IMeetingModel> meetingModel_;
    std::shared_ptr<IFileModel> fileModel_;
};

} // namespace vexa::lib
