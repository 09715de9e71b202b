#pragma once

#include "lib/service/parse/PackCmdInVO.h"

namespace vexa::lib {

// Room command 4: the room list.
class PackRoomCmd_4 : public PackCmdInVO {
public:
    int start = 0;
    int end = 0;
};

} // namespace vexa::lib
