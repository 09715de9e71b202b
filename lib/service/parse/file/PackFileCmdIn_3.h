#pragma once

#include "lib/service/parse/PackCmdInVO.h"

#include <QString>

namespace vexa::lib {

// File command 3: a document's page state (the sender's userId follows currentPosition).
class PackFileCmdIn_3 : public PackCmdInVO {
public:
    int fileId = 0;
    int status = 0;
    int totalPageNum = 0;
    int totalFrames = 0;
    int currentPage = 0;
    int currentFrame = 0;
    int currentPosition = 0;
    QString slideStr;
};

} // namespace vexa::lib
