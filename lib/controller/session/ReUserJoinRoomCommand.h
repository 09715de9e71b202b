#pragma once

#include "framework/Command.h"
#include "lib/model/IMessageModel.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IUserModel.h"
#include "lib/model/vo/UserVO.h"
#include "lib/service/parse/user/PackUserOut_4.h"
#include "lib/user/IUser.h"

#include <memory>

namespace vexa::lib {

// The server's join notice, heard by every participant of the meeting. The own notice leads on to
// the room's initial data; another participant's updates the lists and, in the own room, his streams.
class ReUserJoinRoomCommand : public fw::Command {
public:
    void resolve() override;
    void execute() override;

    PackUserOut_4 result;
    int roomId = 0;
    UserVOPtr uservo;
    double timestamp = 0;
    IUserPtr userself;
    IUserPtr user;

protected:
    // The library's form also counts the own room's video users and checks the own camera size.
    virtual void otherJoin();
    // What every form does for another participant's notice.
    void announceOtherJoin();

private:
    std::shared_ptr<IUserModel> userModel_;
    std::shared_ptr<IRoomModel> roomModel_;
    std::shared_ptr<IMessageModel> messageModel_;
};

} // namespace vexa::lib
