#pragma once

#include "lib/service/parse/PackCmdInVO.h"

namespace vexa::lib {

// User command 5: the users of the header's room (9999: the whole session).
class PackUserCmd_5 : public PackCmdInVO {
public:
    int start = 0;
    int end = 0;
};

} // namespace vexa::lib
