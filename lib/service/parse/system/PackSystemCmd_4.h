#pragma once

#include "lib/service/parse/PackCmdInVO.h"
#include <QString>

namespace vexa::lib {

// System command 4 to the server: a vote starts.
class PackSystemCmd_4 final : public PackCmdInVO {
public:
    int voteType = 0;
    int size = 0;
    int second = 0;
    QString description;
};

} // namespace vexa::lib
