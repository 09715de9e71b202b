#pragma once

#include "framework/Command.h"
#include "lib/file/IFileModel.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IStreamModel.h"
#include "lib/model/ISystemModel.h"
#include "lib/model/IUserModel.h"
#include "lib/user/IUser.h"

#include <memory>

namespace vexa::lib {

// A participant left a room (user command 2): his record, streams, hand and room list follow.
class ReUserLeaveRoomCommand : public fw::Command {
public:
    void resolve() override;
    void execute() override;

protected:
    virtual void updateVideoUI(int) {}
    // The own participant left its room: the room's media and the hand go.
    virtual void selfLeave();

    int roomLeft = 0;
    IUserPtr user;
    IUserPtr userself;

private:
    std::shared_ptr<IUserModel> userModel_;
    std::shared_ptr<ISystemModel> systemModel_;
    std::shared_ptr<IStreamModel> streamModel_;
    std::shared_ptr<IRoomModel> roomModel_;
    std::shared_ptr<IFileModel> fileModel_;
};

} // namespace vexa::lib
