#pragma once

#include "lib/service/parse/PackCmdInVO.h"

namespace vexa::lib {

// Room command 3: the initial data of a room.
class PackRoomCmd_3 : public PackCmdInVO {
public:
    int targetRoomId = 0;
};

} // namespace vexa::lib
