/*
 * Declares the handler for a change of one right, with one overridable step per right, all working
 * on the members that execute() fills.
 */
#pragma once

#include "framework/Command.h"
#include "lib/model/IUserModel.h"
#include "lib/user/IUser.h"

#include <memory>

namespace vexa::lib {

// One right of a participant granted or withdrawn (user command 7).
class ReUserSynAuthCommand : public fw::Command {
public:
    void resolve() override;
    void execute() override;

protected:
    virtual void speakAuthOnOff();
    virtual void paintAuthOnOff();
    virtual void chatAuthOnOff();
    virtual void cameraAuthOnOff();
    // False while no participant is set, even if both pointers are null.
    bool isSelf() const { return user && user == userself; }

    int userId = 0;
    int auth = 0;
    bool isOn = false;
    IUserPtr user;
    IUserPtr userself;

private:
    std::shared_ptr<IUserModel> userModel_;
};

} // namespace vexa::lib
