#pragma once

#include "support/classroom/ClassroomFile.h"
#include "support/classroom/ClassroomRoom.h"
#include "support/classroom/ClassroomRoomSetting.h"
#include "support/classroom/ClassroomScenario.h"
#include "support/classroom/ClassroomUser.h"

#include <QByteArray>
#include <QList>

namespace vexa::test {

// The bodies the server writes, field by field from the wire tables, with the server's own writer.
class ClassroomBodies {
public:
    static QByteArray participant(const ClassroomUser& u);        // 47 bytes + names
    static QByteArray shortParticipant(const ClassroomUser& u);   // 18 bytes + names
    static QByteArray room(const ClassroomRoom& r);               // 11 bytes + name
    static QByteArray roomSetting(const ClassroomRoomSetting& s); // 20 bytes + stream names
    static QByteArray file(const ClassroomFile& f);

    // Meeting command 1 from the server: 33 bytes + names.
    static QByteArray loginAnswer(const ClassroomUser& self, const ClassroomScenario& s);
    // Room command 3: 58 bytes + names, texts and files.
    static QByteArray initialData(const ClassroomRoom& r);
    // User command 5: the room asked for, then every listed participant.
    static QByteArray userList(int roomId, const QList<ClassroomUser>& users);
    // Room command 4: every room with its setting, focus and the short records of its users.
    static QByteArray roomList(const ClassroomScenario& s);
    // Room command 10: every room with its setting, focus, tab and files, the class mode, then every
    // participant of the class.
    static QByteArray groupLayout(const ClassroomScenario& s, int mode);
    // Room command 15: the deleted room, the class mode, the main room's focus, its files and the
    // participants of the class.
    static QByteArray roomDeleted(const ClassroomScenario& s, int deletedRoomId, int mode);
    // System command 11: a screen share switched on or off.
    static QByteArray screenShare(const QString& streamName, bool on, int width, int height);
};

} // namespace vexa::test
