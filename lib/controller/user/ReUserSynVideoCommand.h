#pragma once

#include "framework/Command.h"
#include "lib/model/vo/UserVO.h"
#include "lib/user/IUser.h"

namespace vexa::lib {

// A participant's camera state (user command 10).
class ReUserSynVideoCommand : public fw::Command {
public:
    void execute() override;

protected:
    virtual void videoOn();
    virtual void mainTeacherVideoOn();
    virtual void userVideoOn() {}
    virtual void leaderVideoOn();
    virtual void updateLeaderUI() {}
    virtual void videoOff();

    UserVOPtr uservo;
    IUserPtr user;
    IUserPtr userself;
    IUserPtr leader;
};

} // namespace vexa::lib
