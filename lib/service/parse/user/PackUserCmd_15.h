#pragma once

#include "lib/service/parse/PackCmdInVO.h"

namespace vexa::lib {

// User command 15: a hand raised or lowered (written after the header's room id).
class PackUserCmd_15 : public PackCmdInVO {
public:
    int handsUpUserId = 0;
    bool isHandsup = false;
};

} // namespace vexa::lib
