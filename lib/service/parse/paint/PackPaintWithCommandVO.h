#pragma once

#include "lib/service/parse/paint/PackPaintVO.h"

#include <QList>

namespace vexa::lib {

// One decoded drawing command: its elements, in wire order, for one file, page and step.
struct PackPaintWithCommandVO {
    QList<PackPaintVO> paints;
    int roomId = 0;
    int fileId = 0;
    int pageId = 0;
    int operation = 0;
    int frame = 0;
};

} // namespace vexa::lib
