// The two sides written apart from the same field tables: every answer of the server's join road,
// read by the client's codecs, gives the records the class holds. A mismatch here means one side
// misread the tables.
#include "lib/events/packer/meeting/PackMeetingEvent.h"
#include "lib/events/packer/room/PackRoomGetInitDataEvent.h"
#include "lib/events/packer/room/PackRoomGetRoomListEvent.h"
#include "lib/events/packer/user/PackUserGetRoomUsersEvent.h"
#include "lib/events/packer/user/PackUserJoinRoomEvent.h"
#include "lib/service/parse/file/DocumentVO.h"
#include "support/Hex.h"
#include "support/ProtocolHarness.h"
#include "support/classroom/ClassroomFrameReader.h"
#include "support/classroom/ClassroomFrameWriter.h"
#include "support/classroom/ClassroomSession.h"

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::test;

namespace {

// Plays the five requests of one newcomer against a ClassroomSession and feeds the frames it
// answers to a ProtocolHarness, where the client's event classes decode them. The requests share
// one session and build on each other: the login adds user 3001, and the later answers contain
// that record. The decoded events are then read by position, so their number and order are checked
// first. No expected bytes are written here; only decoded values are compared.
QByteArray loginOfNewcomer() {
    return fromHex("0000005a 00 01 0001 0001 00000bb9 00000000 0000018bcfe56800 00  00000bb9 01"
                   " 0003 6e6577 0003 6e6577 00000016 00000000 00 0002 746b 0002 6d31 0000 0006 001e"
                   " 00000000 00000000 0000 0001 30 0000 0000 00 00 00000009 00000008 00000007 00000000");
}
QByteArray clientRequest(int module, int command, int roomId, int forward, const char* body) {
    // The sender is fixed to user 3001, so a body that names the user has to carry the same id,
    // 00000bb9.
    return ClassroomFrameWriter::command(module, command, 3001, roomId, fromHex(body), forward);
}

TEST(ClassroomServerClientCodecs, TheJoinRoadAnswersDecodeIntoTheClassRecords) {
    // A class of status 2 with the main room 1 and the group rooms 2 and 3, a teacher, three
    // students, and room 3 for newcomers.
    ClassroomSession session(ClassroomScenario::standardClass(2, 2, 3, 3));
    session.scenario().mode = 1;
    session.scenario().setting = 4;
    // Names the event types the test expects to receive.
    ProtocolHarness h({lib::PackMeetingEvent::PACK_MEETING_CONNECTED,
                       lib::PackUserJoinRoomEvent::PACK_USER_JION_ROOM,
                       lib::PackRoomGetInitDataEvent::GET_INIT_DATA,
                       lib::PackUserGetRoomUsersEvent::PACK_USER_GET_USER_LIST,
                       lib::PackRoomGetRoomListEvent::GET_ROOM_LIST});
    const QList<QByteArray> road = {
        loginOfNewcomer(),
        clientRequest(6, 1, 3, 1, "00000bb9 00000003 00000001"),
        clientRequest(2, 3, 3, 0, "00000003"),
        clientRequest(6, 5, 9999, 0, "00000000 00000000"),
        clientRequest(2, 4, 3, 0, "00000000 00000000"),
    };
    // Each request is answered before the next is parsed, as the session changes on the way. Only
    // the bytes reach the client side; the connection an answer is meant for plays no part here.
    for (const QByteArray& request : road)
        for (const auto& out : session.answer(ClassroomFrameReader::parse(request)))
            h.receive(out.bytes);

    // One event for each request, in the same order. It must stop the test on failure, because the
    // checks below pick events by index.
    ASSERT_EQ(h.types(), QStringList({lib::PackMeetingEvent::PACK_MEETING_CONNECTED,
                                      lib::PackUserJoinRoomEvent::PACK_USER_JION_ROOM,
                                      lib::PackRoomGetInitDataEvent::GET_INIT_DATA,
                                      lib::PackUserGetRoomUsersEvent::PACK_USER_GET_USER_LIST,
                                      lib::PackRoomGetRoomListEvent::GET_ROOM_LIST}));

    const auto& login = *h.event<lib::PackMeetingEvent>(0).obj;
    // The login request carries room 0 in its header; room 3 is the session's choice for a
    // newcomer.
    EXPECT_EQ(login.user->roomId, 3);
    EXPECT_EQ(login.user->userId, 3001);
    EXPECT_EQ(login.user->nickName, "new");
    EXPECT_EQ(login.user->fromType(), 22);
    EXPECT_EQ(login.mode, 1);
    EXPECT_EQ(login.currentClassMode, 2);
    EXPECT_EQ(login.setting, 4);
    EXPECT_EQ(login.currentSessionMode, 102);

    const auto& join = h.event<lib::PackUserJoinRoomEvent>(1).result;
    EXPECT_EQ(join.roomId, 3);
    EXPECT_EQ(join.uservo->userId, 3001);
    EXPECT_EQ(join.uservo->roomId, 3);
    // Taken from the last field of the join request, which says 1 although the login had already
    // put the user in room 3.
    EXPECT_EQ(join.uservo->lastRoomId(), 1);
    EXPECT_EQ(join.uservo->auth, 4);

    const auto& initial = h.event<lib::PackRoomGetInitDataEvent>(2).result;
    EXPECT_EQ(initial.room->roomId, 3);
    EXPECT_EQ(initial.room->roomName, QStringLiteral("第2组"));
    // The first student placed in room 3. The students go to the group rooms in turn: 2001 to room
    // 2, 2002 to room 3, 2003 to room 2.
    EXPECT_EQ(initial.room->hosterId, 2002);
    ASSERT_EQ(initial.files.size(), 1);
    EXPECT_EQ(initial.files[0]->id, 9999999);
    // The record holds the room ids as one text with a bar after the id; the client must split it
    // and leave no empty entry behind.
    EXPECT_EQ(initial.files[0]->roomIds, QStringList({"3"}));
    // The list holds files of a common base type, so the cast also checks that a whiteboard is
    // decoded as a document.
    const auto whiteboard = std::dynamic_pointer_cast<lib::DocumentVO>(initial.files[0]);
    ASSERT_TRUE(whiteboard);
    EXPECT_EQ(whiteboard->totalPageNum, 6);

    const auto& users = h.event<lib::PackUserGetRoomUsersEvent>(3).result;
    EXPECT_EQ(users.roomId, 9999);
    ASSERT_EQ(users.uservos.size(), 5);
    const auto teacher = users.uservos[0];
    EXPECT_EQ(teacher->userId, 1001);
    EXPECT_EQ(teacher->role, 0);
    EXPECT_EQ(teacher->mainTeacher, 1);
    EXPECT_EQ(teacher->auth, 519);
    EXPECT_TRUE(teacher->isSpeakOn);
    EXPECT_TRUE(teacher->isVideoOn);
    // Whole milliseconds of this size are far below 2^53 and exact in a double, so comparing for
    // equality is sound.
    EXPECT_EQ(teacher->joinTime, 1'700'000'000'000.0);
    EXPECT_EQ(users.uservos[4]->userId, 3001);

    const auto& rooms = h.event<lib::PackRoomGetRoomListEvent>(4).result;
    ASSERT_EQ(rooms.roomList.size(), 3);
    EXPECT_EQ(rooms.roomList[0]->hosterId, 1001);
    ASSERT_EQ(rooms.roomSettingList.size(), 3);
    // The setting has no room id in the bytes; the client has to take it from the room record that
    // stands before it.
    EXPECT_EQ(rooms.roomSettingList[2]->roomId, 3);
    QList<int> listed;
    for (const auto& u : rooms.userList)
        listed << u->userId * 10 + u->roomId;
    EXPECT_EQ(listed, QList<int>({10011, 20012, 20032, 20023, 30013}));
}

} // namespace
