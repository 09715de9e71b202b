#pragma once

#include <QString>

namespace vexa::lib {

// A file assigned to a room or taken back (file command 1); nothing handles it.
struct PackFileCmdOt_1 {
    int fileId = 0;
    int roomId = 0;
    QString fileRoomIds;
    bool isAssgin = false;
};

} // namespace vexa::lib
