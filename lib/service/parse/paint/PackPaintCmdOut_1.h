#pragma once

#include "lib/service/parse/paint/PackPaintWithCommandVO.h"

namespace vexa::lib {

// Paint command 1 from the server: another user's live drawing command.
struct PackPaintCmdOut_1 {
    PackPaintWithCommandVO paintWithCommand;
    int sender = 0; // the user id of the frame's header
};

} // namespace vexa::lib
