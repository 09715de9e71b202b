#pragma once

#include "lib/service/parse/PackCmdInVO.h"

namespace vexa::lib {

// Room command 5: a room's new host.
class PackRoomCmd_5 : public PackCmdInVO {
public:
    int hostId = 0;
    int targetRoomId = 0;
};

} // namespace vexa::lib
