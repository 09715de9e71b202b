#pragma once

#include "lib/service/parse/PackCmdInVO.h"

namespace vexa::lib {

// System command 22 to the server: the session phase.
class PackSystemCmd_22 final : public PackCmdInVO {
public:
    int currentSessionMode = 0;
};

} // namespace vexa::lib
