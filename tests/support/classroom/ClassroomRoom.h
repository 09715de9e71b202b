#pragma once

#include "support/classroom/ClassroomFile.h"
#include "support/classroom/ClassroomRoomSetting.h"

#include <QList>
#include <QString>

namespace vexa::test {

// One room of the class: the room record, its setting record, its focus and its files.
struct ClassroomRoom {
    int roomId = 1;
    int roomType = 1; // 1 member room, 2 trial room
    QString roomName;
    int hosterId = 0;
    ClassroomRoomSetting setting;
    int currentTab = 0; // 0 document, 1 media, 2 blackboard, 3 face time
    int focusDocument = 0;
    int focusMedia = 0;
    int focusDraft = 0;
    int focusUserId = 0;
    int musicId = 0, musicStatus = 0, musicVolume = 0;
    QList<ClassroomFile> files;
};

} // namespace vexa::test
