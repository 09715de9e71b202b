#pragma once

#include "lib/model/vo/FileVO.h"
#include "lib/model/vo/RoomVO.h"
#include "lib/model/vo/UserVO.h"
#include "lib/service/parse/room/RoomSettingVO.h"

#include <QList>
#include <QMap>
#include <memory>

namespace vexa::lib {

// The whole group layout (room command 10, not 12).
struct PackRoomOt_12 {
    int mode = 0; // MeetingStatus
    QList<RoomVOPtr> roomList;
    QList<std::shared_ptr<RoomSettingVO>> roomSettings;
    QList<UserVOPtr> userList;
    QMap<int, QList<FileVOPtr>> filesDic; // room id -> that room's files
};

} // namespace vexa::lib
