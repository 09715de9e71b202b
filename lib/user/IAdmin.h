#pragma once

#include <memory>

namespace vexa::lib {

class IUser;

// Teacher-side switches of another participant's video, speaking and rights.
class IAdmin {
public:
    virtual ~IAdmin() = default;
    virtual std::shared_ptr<IUser> sendUserVideoOn(int userId, bool on) = 0;
    virtual std::shared_ptr<IUser> sendUserSpeakOn(int userId, bool on) = 0;
    virtual std::shared_ptr<IUser> sendUserAuthOn(int userId, bool on) = 0;
};

} // namespace vexa::lib
