#pragma once

#include "lib/service/parse/PackCmdInVO.h"

namespace vexa::lib {

// File command 1: a file assigned to a room or taken back.
class PackFileCmdIn_1 : public PackCmdInVO {
public:
    int fileId = 0;
    int targetRoomId = 0;
    bool isAssgin = false;
};

} // namespace vexa::lib
