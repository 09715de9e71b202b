#pragma once

#include "framework/Command.h"
#include "lib/model/IUserModel.h"
#include "lib/user/IUser.h"

#include <memory>

namespace vexa::lib {

// The teacher switched speaking or camera rights of a room's students at once (system command 16).
class ReSystemChanageAllSettingCommand : public fw::Command {
public:
    void resolve() override;
    void execute() override;

protected:
    // The roles whose rights are switched, by the payload's all-members flag.
    virtual QList<int> roles(bool allMember) const;
    // Switches one right of one user: type 0 off, 1 on, anything else leaves it.
    void checkUserAuth(const IUserPtr& user, int type, int right);

private:
    std::shared_ptr<IUserModel> userModel_;
};

} // namespace vexa::lib
