#pragma once

#include <QString>

namespace vexa::lib {

// A document's page state (file command 3); currentPosition is the wire's float cut to a whole number.
struct PackFileCmdOt_3 {
    int id = 0;
    int status = 0;
    int totalPageNum = 0;
    int totalFrames = 0;
    int currentPage = 0;
    int currentFrame = 0;
    int currentPosition = 0;
    int openUserId = 0;
    QString slideStr;
};

} // namespace vexa::lib
