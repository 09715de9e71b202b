#pragma once

#include "lib/model/vo/UserVO.h"

namespace vexa::lib {

// The role groups the rights rules tell apart. A role outside the known list is judged as an
// auditor.
class AuthRoles {
public:
    enum class Group { Admin, Regular, Other, Trial };

    static Group groupOf(int role);
    static bool inMainRoom(const UserVO& vo);
    // Hosts the room it is in now.
    static bool isHost(const UserVO& vo);
};

} // namespace vexa::lib
