#pragma once

#include "lib/service/parse/PackCmdInVO.h"

namespace vexa::lib {

// Paint command 2 to the server: asks for a page's drawing objects.
class PackPaintCmdIn_3 final : public PackCmdInVO {
public:
    int fileId = 0;
    int pageId = 0;
};

} // namespace vexa::lib
