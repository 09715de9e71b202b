#pragma once

#include "lib/model/vo/UserVO.h"

#include <QList>

namespace vexa::lib {

// The users of a room (9999: of the whole session), in wire order. The zero in the name is the
// record's own spelling.
struct PackUser0ut_5 {
    int roomId = 0;
    QList<UserVOPtr> uservos;
};

} // namespace vexa::lib
