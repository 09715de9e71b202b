#pragma once

#include "lib/service/parse/PackCmdInVO.h"

namespace vexa::lib {

// System command 9 to the server: the room's navigation tab.
class PackSystemCmd_9 final : public PackCmdInVO {
public:
    int tab = 0;
};

} // namespace vexa::lib
