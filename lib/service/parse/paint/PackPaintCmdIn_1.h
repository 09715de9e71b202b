#pragma once

#include "lib/service/parse/PackCmdInVO.h"
#include "lib/service/parse/paint/PackPaintVO.h"

#include <QList>

namespace vexa::lib {

// Paint command 1 to the server: a live drawing command.
class PackPaintCmdIn_1 final : public PackCmdInVO {
public:
    QList<PackPaintVO> data;
    int fileId = 0;
    int pageId = 0;
    int frame = 0;
    int operation = 0;
};

} // namespace vexa::lib
