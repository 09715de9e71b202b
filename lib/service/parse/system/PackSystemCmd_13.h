#pragma once

#include "lib/service/parse/PackCmdInVO.h"

namespace vexa::lib {

// System command 13 to the server: asks for a user's voice setting.
class PackSystemCmd_13 final : public PackCmdInVO {
public:
    int targetUserId = 0;
};

} // namespace vexa::lib
