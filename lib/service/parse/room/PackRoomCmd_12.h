#pragma once

#include "lib/service/parse/PackCmdInVO.h"

namespace vexa::lib {

// Room command 12: create group rooms (mode goes out as one byte).
class PackRoomCmd_12 : public PackCmdInVO {
public:
    int mode = 0;
    int members = 0;
    int groups = 0;
};

} // namespace vexa::lib
