/*
 * Declares the camera state handler, whose overridable steps share the members set by execute().
 */
#pragma once

#include "framework/Command.h"
#include "lib/model/IUserModel.h"
#include "lib/model/vo/UserVO.h"
#include "lib/user/IUser.h"

#include <memory>

namespace vexa::lib {

// A participant's camera state (user command 10).
class ReUserSynVideoCommand : public fw::Command {
public:
    void resolve() override;
    void execute() override;

protected:
    virtual void videoOn();
    virtual void mainTeacherVideoOn();
    // Empty here, so a participant who is neither leader nor main teacher raises no video event
    // unless a subclass adds one.
    virtual void userVideoOn() {}
    virtual void leaderVideoOn();
    virtual void updateLeaderUI() {}
    virtual void videoOff();

    UserVOPtr uservo;
    IUserPtr user;
    IUserPtr userself;
    IUserPtr leader;

private:
    std::shared_ptr<IUserModel> userModel_;
};

} // namespace vexa::lib
