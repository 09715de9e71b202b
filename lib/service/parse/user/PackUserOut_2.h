#pragma once

#include "lib/service/parse/user/IPackUserOut.h"

namespace vexa::lib {

// A participant left a room.
struct PackUserOut_2 : IPackUserOut {
    int userId = 0;
    int roomId = 0;
};

} // namespace vexa::lib
