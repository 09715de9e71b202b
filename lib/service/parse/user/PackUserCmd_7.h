#pragma once

#include "lib/service/parse/PackCmdInVO.h"

namespace vexa::lib {

// User command 7: one right bit switched (written targetUserId, isOn, auth).
class PackUserCmd_7 : public PackCmdInVO {
public:
    bool isOn = false;
    int auth = 0;
    int targetUserId = 0;
};

} // namespace vexa::lib
