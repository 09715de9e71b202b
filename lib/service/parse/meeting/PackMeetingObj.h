#pragma once

#include "lib/model/vo/UserVO.h"

namespace vexa::lib {

// What a meeting packet event carries. The login answer fills user and the five session fields; the
// drop notice fills roomId and userId (from the base header).
struct PackMeetingObj {
    UserVOPtr user;
    int mode = 0;
    int allowedSessionAuthority = 0;
    int currentClassMode = 0;
    int setting = 0;
    int currentSessionMode = 0;
    int roomId = 0;
    int userId = 0;
};

} // namespace vexa::lib
