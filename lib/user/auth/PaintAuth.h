#pragma once

#include "lib/model/vo/UserVO.h"
#include "lib/user/PaintAuthVO.h"

namespace vexa::lib {

// May draw: teachers always; others by the drawing bit in the main room and as host in a group.
class PaintAuth {
public:
    PaintAuth() = delete;
    static PaintAuthVO getAuth(const UserVO& vo);
};

} // namespace vexa::lib
