#pragma once

#include "lib/model/vo/UserVO.h"

namespace vexa::lib {

// A participant joined a room: the record, with the header's room id and send time.
struct PackUserOut_4 {
    int roomId = 0;
    UserVOPtr uservo;
    double timestamp = 0; // milliseconds since 1970-01-01 UTC
};

} // namespace vexa::lib
