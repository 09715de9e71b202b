#pragma once

#include "lib/service/parse/PackCmdInVO.h"

namespace vexa::lib {

// User command 8: a participant's video on or off (written targetUserId, isOn).
class PackUserCmd_8 : public PackCmdInVO {
public:
    bool isOn = false;
    int targetUserId = 0;
};

} // namespace vexa::lib
