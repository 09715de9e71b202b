#pragma once

#include "lib/model/vo/FileVO.h"
#include "lib/model/vo/RoomVO.h"
#include "lib/model/vo/UserVO.h"

#include <QList>

namespace vexa::lib {

// A group room deleted (room command 15). mainRoom carries only the main room's focus; its roomId
// stays 0 for the handler to set.
struct PackRoomOt_15 {
    int deleteRoomId = 0;
    int mode = 0; // MeetingStatus
    QList<UserVOPtr> userList;
    RoomVOPtr mainRoom;
    QList<FileVOPtr> files;
};

} // namespace vexa::lib
