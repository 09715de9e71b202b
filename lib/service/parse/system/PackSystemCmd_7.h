#pragma once

#include "lib/service/parse/PackCmdInVO.h"
#include <QList>

namespace vexa::lib {

// System command 7 to the server: participants picked at random.
class PackSystemCmd_7 final : public PackCmdInVO {
public:
    int animationType = 0;
    bool needReset = false;
    QList<int> userIds;
};

} // namespace vexa::lib
