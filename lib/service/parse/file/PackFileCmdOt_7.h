#pragma once

namespace vexa::lib {

// A media file's play state with its range (file command 7); nothing handles it.
struct PackFileCmdOt_7 {
    int id = 0;
    int status = 0;
    double seekTime = 0;
    int sequence = 0;
    double maxTime = 0;
    double minTime = 0;
};

} // namespace vexa::lib
