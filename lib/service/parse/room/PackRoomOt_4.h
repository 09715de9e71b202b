#pragma once

#include "lib/model/vo/RoomVO.h"
#include "lib/model/vo/UserVO.h"
#include "lib/service/parse/room/RoomSettingVO.h"

#include <QList>
#include <memory>

namespace vexa::lib {

// The room list (room command 4): rooms with their focus ids, their settings (stamped with their
// room) and the users of all rooms as short records, each list in wire order.
struct PackRoomOt_4 {
    QList<RoomVOPtr> roomList;
    QList<std::shared_ptr<RoomSettingVO>> roomSettingList;
    QList<UserVOPtr> userList;
};

} // namespace vexa::lib
