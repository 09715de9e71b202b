#pragma once

#include "lib/service/parse/PackCmdInVO.h"
#include <QString>

namespace vexa::lib {

// System command 10 to the server: video live on or off.
class PackSystemCmd_10 final : public PackCmdInVO {
public:
    QString liveName;
    bool isOn = false;
};

} // namespace vexa::lib
