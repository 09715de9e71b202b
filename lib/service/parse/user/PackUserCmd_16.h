#pragma once

#include "lib/service/parse/PackCmdInVO.h"

namespace vexa::lib {

// User command 16: a room's focus user (written targetRoomId, focusUserId, isFocus).
class PackUserCmd_16 : public PackCmdInVO {
public:
    int focusUserId = 0;
    int targetRoomId = 0;
    bool isFocus = false;
};

} // namespace vexa::lib
