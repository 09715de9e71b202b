#pragma once

#include "lib/service/parse/PackCmdInVO.h"

namespace vexa::lib {

// A packet object for message command 1: the header fields and the notice kind.
class PackMessageCmdIn_1 final : public PackCmdInVO {
public:
    int type = 0;
};

} // namespace vexa::lib
