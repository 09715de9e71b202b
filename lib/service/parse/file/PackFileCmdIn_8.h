#pragma once

#include "lib/service/parse/PackCmdInVO.h"

#include <QString>

namespace vexa::lib {

// File command 8: ask for a file id under a key.
class PackFileCmdIn_8 : public PackCmdInVO {
public:
    QString key;
};

} // namespace vexa::lib
