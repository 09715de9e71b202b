#pragma once

#include "lib/user/IAdmin.h"
#include "lib/user/User.h"

namespace vexa::lib {

// The teacher (role 0). This client sends nothing on a teacher's behalf, so the admin switches do nothing.
class Teacher final : public User, public IAdmin {
public:
    std::shared_ptr<IUser> sendUserVideoOn(int, bool) override { return nullptr; }
    std::shared_ptr<IUser> sendUserSpeakOn(int, bool) override { return nullptr; }
    std::shared_ptr<IUser> sendUserAuthOn(int, bool) override { return nullptr; }
};

} // namespace vexa::lib
