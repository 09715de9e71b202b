#pragma once

#include "lib/service/parse/PackCmdInVO.h"

namespace vexa::lib {

// Paint commands 3 and 4 to the server (and 2, whose body leaves out the frame).
class PackPaintCmdIn_2 final : public PackCmdInVO {
public:
    int fileId = 0;
    int pageId = 0;
    int frame = 0;
};

} // namespace vexa::lib
