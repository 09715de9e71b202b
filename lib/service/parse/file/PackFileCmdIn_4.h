#pragma once

#include "lib/service/parse/PackCmdInVO.h"

namespace vexa::lib {

// File commands 4 and 7: a media file's play state (the sender's userId goes last).
class PackFileCmdIn_4 : public PackCmdInVO {
public:
    int fileId = 0;
    int status = 0;
    double seekTime = 0;
    int sequence = 0;
};

} // namespace vexa::lib
