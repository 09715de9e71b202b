#pragma once

#include "lib/constants/RoomType.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// One room: the main room (id 1) or a breakout group. Owned by the room list and changed in place.
class RoomVO {
public:
    int roomId = 0;
    QString roomName = QStringLiteral("");
    int roomType = RoomType::MEMBER_ROOM;
    int hosterId = 0;
    QString classRoomDescription;
    int focusDocumentId = 0;
    int focusMediaId = 0;
    int focusDraftId = 0;
    int focusUserId = 0;
    int focusNavigationTab = 0;
};

using RoomVOPtr = std::shared_ptr<RoomVO>;

} // namespace vexa::lib
