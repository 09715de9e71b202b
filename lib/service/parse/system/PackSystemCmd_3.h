#pragma once

#include "lib/service/parse/PackCmdInVO.h"

namespace vexa::lib {

// System command 3 to the server: the countdown state.
class PackSystemCmd_3 final : public PackCmdInVO {
public:
    int visibleRange = 0;
    int second = 0;
    int status = 0;
    int maxSecond = 0;
};

} // namespace vexa::lib
