#pragma once

#include "support/classroom/ClassroomRoom.h"
#include "support/classroom/ClassroomUser.h"

#include <QJsonObject>
#include <QList>
#include <QString>

namespace vexa::test {

// The class the scripted server holds: session state for the login answer, the rooms and the users.
// A client that logs in with an id the roster lacks is added as a student of newcomerRoom.
struct ClassroomScenario {
    int classStatus = 1; // 1 main room only, 2 groups, 3 everybody back in the main room for a while
    int mode = 0;        // teaching mode: 0 normal, 1 video
    int allowedSessionAuthority = 0;
    int setting = 0;       // meeting setting bits
    int sessionMode = 102; // lesson phase: 101 about to begin, 102 on, 103 groups, 104 break, 105 ended
    int loginCode = 0;     // below 0: the login is refused with this result code
    bool answerHeartbeat = true;
    // A living class: chat and raised hands are passed on to everybody, a page's drawing history is
    // answered from what was drawn, votes are counted.
    bool live = false;
    int newcomerRoom = 1;
    QList<ClassroomRoom> rooms;
    QList<ClassroomUser> users;

    ClassroomUser* user(int userId);
    const ClassroomUser* user(int userId) const;
    ClassroomRoom* room(int roomId);
    const ClassroomRoom* room(int roomId) const;
    QList<ClassroomUser> usersIn(int roomId) const;

    // A teacher (id 1001, main teacher, host of the main room, speaking with camera on) and
    // `students` members (ids 2001...). With groups > 0 there are group rooms 2... and the students
    // are spread over them, as is a newcomer (in studentRoom, or in the first group when 0).
    static ClassroomScenario standardClass(int classStatus = 1, int groups = 0, int students = 3,
                                           int studentRoom = 0);

    // Reads a class from JSON: {"classStatus":2, "groups":2, "students":3, "studentRoom":2, ...} builds
    // the standard class first; "users" and "rooms" arrays, when given, replace its lists (field names
    // as in the records). Unknown keys are an error.
    static ClassroomScenario fromJson(const QJsonObject& json, QString* error = nullptr);
};

} // namespace vexa::test
