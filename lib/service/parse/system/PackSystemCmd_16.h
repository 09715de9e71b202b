#pragma once

#include "lib/service/parse/PackCmdInVO.h"

namespace vexa::lib {

// System command 16 to the server: speak, camera and drawing switches for the room's students.
class PackSystemCmd_16 final : public PackCmdInVO {
public:
    int allMember = 0;
    int audioType = 0;
    int vedioType = 0;
    int paintType = 0;
};

} // namespace vexa::lib
