#pragma once

#include "lib/service/parse/PackCmdInVO.h"

namespace vexa::lib {

// System command 1 to the server: the session setting word.
class PackSystemCmd_1 final : public PackCmdInVO {
public:
    int setting = 0;
};

} // namespace vexa::lib
