#pragma once

#include "lib/user/IAdmin.h"
#include "lib/user/User.h"

namespace vexa::lib {

// Technical support (role 7); the same as a teacher here.
class TeachSupport final : public User, public IAdmin {
public:
    std::shared_ptr<IUser> sendUserVideoOn(int, bool) override { return nullptr; }
    std::shared_ptr<IUser> sendUserSpeakOn(int, bool) override { return nullptr; }
    std::shared_ptr<IUser> sendUserAuthOn(int, bool) override { return nullptr; }
};

} // namespace vexa::lib
