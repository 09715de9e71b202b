#pragma once

#include "lib/service/parse/PackCmdInVO.h"

namespace vexa::lib {

// User command 6: a participant's speaking on or off (written targetUserId, isOn).
class PackUserCmd_6 : public PackCmdInVO {
public:
    bool isOn = false;
    int targetUserId = 0;
};

} // namespace vexa::lib
