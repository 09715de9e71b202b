#pragma once

#include <QList>

namespace vexa::lib {

// System command 7 from the server: participants picked at random.
struct PackSystemOut_7 {
    int animationType = 0;
    bool needReset = false;
    QList<int> userIds;
};

} // namespace vexa::lib
