#pragma once

#include "lib/service/parse/user/IPackUserOut.h"

namespace vexa::lib {

// A hand raised or lowered.
struct PackUserOut_15 : IPackUserOut {
    int roomId = 0;
    int userId = 0;
    bool isHandsUp = false;
};

} // namespace vexa::lib
