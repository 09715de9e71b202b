#pragma once

#include "lib/model/vo/FileVO.h"
#include "lib/model/vo/RoomVO.h"
#include "lib/service/parse/room/RoomSettingVO.h"

#include <QList>
#include <memory>

namespace vexa::lib {

// A room's initial data (room command 3). The setting's roomId stays 0: the setting store stamps it.
struct PackRoomOt_3 {
    RoomVOPtr room;
    std::shared_ptr<RoomSettingVO> roomSetting;
    QList<FileVOPtr> files; // each with the roomIds of its room-id text
    int currentTab = 0;
    int musicId = 0;
    int musicStatus = 0;
    int musicVolume = 0;
    int focusDocument = 0;
    int focusMedia = 0;
    int focusDraft = 0;
    int focusUserId = 0;
};

} // namespace vexa::lib
