#pragma once

#include "lib/service/parse/paint/PackPaintWithCommandVO.h"

#include <QList>

namespace vexa::lib {

// Paint command 3 from the server: a page's stored commands, in order.
struct PackPaintCmdOut_3 {
    int fileId = 0;
    int pageId = 0;
    QList<PackPaintWithCommandVO> commands;
    int roomId = 0; // the room of the last stored command's header
};

} // namespace vexa::lib
