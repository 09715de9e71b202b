#pragma once

#include "lib/model/vo/UserVO.h"
#include "lib/user/FileCabinetAuthVO.h"

namespace vexa::lib {

// May open the file cabinet: teachers and technical support only. A refused check carries no tabs.
class FileCabinetAuth {
public:
    FileCabinetAuth() = delete;
    static FileCabinetAuthVO getAuth(const UserVO& vo);
};

} // namespace vexa::lib
