#pragma once

#include "lib/model/IUserModel.h"
#include "lib/model/vo/UserVO.h"
#include "support/classroom/ClassroomFile.h"
#include "support/classroom/ClassroomRoom.h"

#include <memory>

namespace vexa::test {

// The own participant filed as a student of the main room, as the join road leaves the registry.
inline void fileOwnStudent(lib::IUserModel& users, int userId) {
    auto self = users.createUser(1);
    auto vo = std::make_shared<lib::UserVO>();
    vo->userId = userId;
    vo->roomId = 1;
    vo->role = 1;
    self->setUservo(vo);
    users.setUserself(self);
    users.addUser(self);
}

// The main room on the whiteboard tab, its whiteboard `boardId` focused at `page`.
inline ClassroomRoom whiteboardRoom(int teacherId, int boardId, int page) {
    ClassroomRoom room;
    room.roomId = 1;
    room.roomName = QStringLiteral("main");
    room.hosterId = teacherId;
    room.currentTab = 2;
    room.focusDocument = boardId;
    ClassroomFile board = ClassroomFile::whiteboard(1);
    board.currentPage = page;
    room.files = {board};
    return room;
}

} // namespace vexa::test
