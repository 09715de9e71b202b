#pragma once

#include "lib/model/vo/UserVO.h"

namespace vexa::lib {

// A room's host changed (room command 16); nothing handles it.
struct PackRoomOt_16 {
    UserVOPtr oldHoster;
    UserVOPtr newHoster;
};

} // namespace vexa::lib
