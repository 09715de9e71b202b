#pragma once

#include "lib/service/parse/system/PackSystemVoteResult.h"
#include <QList>

namespace vexa::lib {

// System command 6 from the server: the published vote results, entries in wire order.
struct PackSystemOut_6 {
    QList<PackSystemVoteResult> result2;
    int size = 0;
    int status = 0;
};

} // namespace vexa::lib
