#pragma once

#include "lib/service/parse/user/IPackUserOut.h"

namespace vexa::lib {

// A room's focus user set or cleared.
struct PackUserOut_16 : IPackUserOut {
    int targetRoomId = 0;
    int focusUserId = 0;
    bool isFocus = false;
};

} // namespace vexa::lib
