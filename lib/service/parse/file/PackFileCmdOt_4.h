#pragma once

namespace vexa::lib {

// A media file's play state (file command 4).
struct PackFileCmdOt_4 {
    int id = 0;
    int status = 0;      // MediaStatus
    double seekTime = 0; // seconds
    int sequence = 0;
    int openUserId = 0;
};

} // namespace vexa::lib
