#pragma once

#include "lib/service/parse/PackCmdInVO.h"

namespace vexa::lib {

// File command 5: a file removed from a list.
class PackFileCmdIn_5 : public PackCmdInVO {
public:
    int listId = 0;
    int fileId = 0;
};

} // namespace vexa::lib
