#pragma once

#include "lib/service/parse/PackCmdInVO.h"

namespace vexa::lib {

// Paint command 4 from the server: a page was cleared. The frame is not on the wire.
class PackPaintClearCmdOut final : public PackCmdInVO {
public:
    int fileId = 0;
    int pageId = 0;
    int frame = 0;
};

} // namespace vexa::lib
