#pragma once

#include "lib/model/vo/UserVO.h"
#include "lib/user/EditUserAuthVO.h"

namespace vexa::lib {

// May edit other users: teachers and technical support only.
class EditUserAuth {
public:
    EditUserAuth() = delete;
    static EditUserAuthVO getAuth(const UserVO& vo);
};

} // namespace vexa::lib
