#pragma once

#include "lib/service/parse/PackCmdInVO.h"

namespace vexa::lib {

// User command 2: a participant leaves a room.
class PackUserCmd_2 : public PackCmdInVO {
public:
    int leaveUserId = 0;
    int leaveRoomId = 0;
};

} // namespace vexa::lib
