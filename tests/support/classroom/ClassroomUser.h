#pragma once

#include <QString>
#include <QtGlobal>

namespace vexa::test {

// One participant as the scripted server holds him: the fields of the participant record.
struct ClassroomUser {
    int userId = 0;
    int roomId = 1;
    int lastRoomId = 0;
    int role =
        1; // 0 teacher, 1 member, 2 trial, 3 auditor, 4 trial-all, 6 VIP guest, 7 support, 8 embed guest
    QString userName;
    QString nickName;
    int fromType = 1;
    int currentMarkNum = 0;
    int mainTeacher = 0; // 1 for the class's main teacher
    int auth = 0;        // 1 camera, 2 speak, 4 chat, 512 drawing
    bool isSpeakOn = false;
    bool isVideoOn = false;
    quint64 joinTime = 0; // ms since 1970

    // A member in the main room, where it was last too.
    static ClassroomUser member(int userId, const QString& userName, const QString& nickName, int auth) {
        ClassroomUser u;
        u.userId = userId;
        u.role = 1;
        u.userName = userName;
        u.nickName = nickName;
        u.roomId = 1;
        u.lastRoomId = 1;
        u.auth = auth;
        return u;
    }
};

} // namespace vexa::test
