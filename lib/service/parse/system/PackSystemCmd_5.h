#pragma once

#include "lib/service/parse/PackCmdInVO.h"

namespace vexa::lib {

// System command 5 to the server: a student's answer, a bit mask of the chosen options.
class PackSystemCmd_5 final : public PackCmdInVO {
public:
    int result = 0;
};

} // namespace vexa::lib
