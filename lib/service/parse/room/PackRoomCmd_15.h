#pragma once

#include "lib/service/parse/PackCmdInVO.h"

namespace vexa::lib {

// Room command 15: delete a room.
class PackRoomCmd_15 : public PackCmdInVO {
public:
    int targetRoomId = 0;
};

} // namespace vexa::lib
