#pragma once

#include "lib/model/vo/RoomVO.h"
#include "lib/service/parse/room/RoomSettingVO.h"

#include <memory>

namespace vexa::lib {

// A new room (room command 21); its setting's roomId stays 0.
struct PackRoomOt_21 {
    RoomVOPtr room;
    std::shared_ptr<RoomSettingVO> setting;
};

} // namespace vexa::lib
