#pragma once

#include "lib/service/parse/paint/PackPaintVO.h"

#include <QList>

namespace vexa::lib {

// Paint command 2 from the server: a page's drawing objects.
struct PackPaintCmdOut_2 {
    int fileId = 0;
    int pageId = 0;
    QList<PackPaintVO> paints;
    int roomId = 0; // the frame header's
};

} // namespace vexa::lib
