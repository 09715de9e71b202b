#pragma once

#include "lib/service/parse/PackCmdInVO.h"
#include <QString>

namespace vexa::lib {

// System command 11 to the server: screen share on or off.
class PackSystemCmd_11 final : public PackCmdInVO {
public:
    QString screenShareName;
    bool isOn = false;
    int screenWidth = 0;
    int screenHeight = 0;
};

} // namespace vexa::lib
