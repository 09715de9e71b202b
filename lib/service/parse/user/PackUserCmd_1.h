#pragma once

#include "lib/service/parse/PackCmdInVO.h"

namespace vexa::lib {

// User command 1: a participant joins a room (written joinUserId, joinRoomId, lastRoomId).
class PackUserCmd_1 : public PackCmdInVO {
public:
    int joinUserId = 0;
    int joinRoomId = 0;
    int lastRoomId = 0;
};

} // namespace vexa::lib
