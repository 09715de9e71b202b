// The class as the server plays it: each request of the join road and the frames it writes back,
// checked against bytes written by hand from the field tables.
#include "support/classroom/ClassroomSession.h"
#include "support/Hex.h"
#include "support/classroom/ClassroomBodies.h"
#include "support/classroom/ClassroomFrameReader.h"

#include <gtest/gtest.h>

using namespace vexa::test;

namespace {

// Drives a ClassroomSession without a socket: a frame made from hex is parsed, given a connection
// number and passed to answer(), and the returned list is compared with expected bytes. An answer
// names the connection it goes to, or 0 for everybody. The session keeps its state between calls,
// so the order counts in the test of the join road: the login adds user 3001, and the join and the
// lists after it depend on that record. The fixture sets the session's clock to this same time,
// which lets whole frames be compared byte for byte.
const char* const TIME = "0000018bcfe56800"; // 1,700,000,000,000 ms

// A client request: frame header (magic 8 unless given), command header at TIME, body.
QByteArray request(const char* frameHead, const char* userRoomForward, const char* body) {
    // The middle part is 4 bytes of user, 4 of room and 1 of forward type; the time goes in at
    // offset 8, between room and forward type. The length in the frame head is not computed, so it
    // must be 17 plus the length of the body.
    return fromHex(frameHead) + fromHex(userRoomForward).insert(8, fromHex(TIME)) + fromHex(body);
}

// The parser sees only bytes, so the connection is filled in afterwards, as the session needs it
// to address its answer.
ReceivedFrame received(const QByteArray& whole, int connection = 1) {
    ReceivedFrame f = ClassroomFrameReader::parse(whole);
    f.connection = connection;
    return f;
}

// A meeting login of the given user id and role, named "new", from a phone, token "tk".
QByteArray loginOf(const char* userHex, const char* role) {
    // The user id is put in twice, in the command header and in the body. It must be four bytes
    // and the role one, or the fixed length 0x5a = 90 no longer fits.
    return fromHex("0000005a 00 01 0001 0001") + fromHex(userHex) + fromHex("00000000") + fromHex(TIME) +
           fromHex("00") + fromHex(userHex) + fromHex(role) +
           fromHex("0003 6e6577 0003 6e6577 00000016 00000000 00 0002 746b 0002 6d31 0000 0006 001e"
                   " 00000000 00000000 0000 0001 30 0000 0000 00 00 00000009 00000008 00000007 00000000");
}

class ClassroomSessionRoad : public testing::Test {
protected:
    ClassroomSessionRoad() {
        // The times the session writes, in response headers and as the join time, come from this
        // clock.
        session.clock = [] { return 1'700'000'000'000ull; };
    }
    QList<ClassroomOutgoing> answer(const QByteArray& whole, int connection = 1) {
        return session.answer(received(whole, connection));
    }
    ClassroomSession session{ClassroomScenario::standardClass(2, 2, 3, 3)};
};

TEST_F(ClassroomSessionRoad, AnswersTheJoinRoadOfANewcomerInHisGroupRoom) {
    // Meeting login: a response (type 2, code 0, for user 3001) with the newcomer in room 3 and the
    // class state.
    session.scenario().mode = 1;
    // 516 appears as 00000204 near the end of the answer.
    session.scenario().setting = 516;
    auto out = answer(loginOf("00000bb9", "01"));
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0].connection, 1);
    // The length 0x39 is 57: a response header of 18 bytes with an empty text, and 39 bytes of
    // body.
    EXPECT_EQ(toHex(out[0].bytes),
              toHex(fromHex("00000039 08 02 0001 0001  0000018bcfe56800 00000000 0000 00000bb9"
                            "  00000003 00000bb9 01 0003 6e6577 0003 6e6577 00000016 00000000 00"
                            "  01 00000000 02 00000204 66")));
    // The login ties the connection to the user.
    EXPECT_EQ(session.userOf(1), 3001);

    // The voice setting is taken without an answer.
    EXPECT_TRUE(answer(request("00000039 08 01 0007 000e", "00000bb9 00000003 00",
                               "00 42a00000 00000046 01 00000000 00000000 ffffffec 00000006 0000 000a"
                               " 66756c6c4475706c6578"))
                    .isEmpty());

    // Join room 3 from room 3: the join notice, a command frame to everybody with the record.
    out = answer(request("0000001d 08 01 0006 0001", "00000bb9 00000003 01", "00000bb9 00000003 00000003"));
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0].connection, 0);
    // The request was 6/1, the notice is 6/4, and its length 0x46 = 70 is 17 + 47 + 6 bytes of
    // names. Rights 4 are what the newcomer was given at login, and the join time is the session's
    // clock.
    EXPECT_EQ(toHex(out[0].bytes),
              toHex(fromHex("00000046 08 01 0006 0004  00000bb9 00000003 0000018bcfe56800 01"
                            "  00000003 00000003 00000bb9 01 0003 6e6577 0003 6e6577 00000016 00000000 00"
                            "  000000 00000004 00000000 00 00 0000018bcfe56800")));

    // Initial data of room 3: a response with the room (host: the first student placed there, 2002)
    // and its whiteboard.
    out = answer(request("00000015 08 01 0002 0003", "00000bb9 00000003 00", "00000003"));
    ASSERT_EQ(out.size(), 1);
    const ReceivedFrame initial = ClassroomFrameReader::parse(out[0].bytes);
    EXPECT_EQ(initial.protocolType, 2);
    EXPECT_EQ(initial.header.userId, 3001);
    // The room record is 11 bytes and the name adds 7 in UTF-8, as each of the two Chinese
    // characters takes three: 18 bytes.
    EXPECT_EQ(toHex(initial.body.left(18)), toHex(fromHex("00000003 01 0007 e7acac32e7bb84 000007d2")))
        << "room 3, member room, \"第2组\", host 2002";
    // The file count stands at 54 when the room name is empty; the seven bytes of this name move
    // it to 61.
    EXPECT_EQ(toHex(initial.body.mid(61, 8)), toHex(fromHex("00000001 0098967f")))
        << "one file: the whiteboard";

    // User list of room 9999: the teacher, three students and the newcomer, in room 3 now.
    out = answer(request("00000019 08 01 0006 0005", "00000bb9 0000270f 00", "00000000 00000000"));
    ASSERT_EQ(out.size(), 1);
    const ReceivedFrame users = ClassroomFrameReader::parse(out[0].bytes);
    EXPECT_EQ(toHex(users.body.left(8)), toHex(fromHex("0000270f 00000005")));
    // The newcomer was added last, so his record ends the list. It is written from the class as it
    // is now, after the join.
    EXPECT_TRUE(users.body.endsWith(ClassroomBodies::participant(*session.scenario().user(3001))));

    // Room list: three rooms; room 3 lists students 2002 and the newcomer.
    out = answer(request("00000019 08 01 0002 0004", "00000bb9 00000003 00", "00000000 00000000"));
    ASSERT_EQ(out.size(), 1);
    const ReceivedFrame rooms = ClassroomFrameReader::parse(out[0].bytes);
    // Both sides use the same writer, so this checks which state is sent and not the layout.
    EXPECT_EQ(rooms.body, ClassroomBodies::roomList(session.scenario()));
    EXPECT_EQ(toHex(rooms.body.left(4)), toHex(fromHex("00000003")));
    QList<int> inRoom3;
    for (const auto& u : session.scenario().usersIn(3))
        inRoom3 << u.userId;
    EXPECT_EQ(inRoom3, QList<int>({2002, 3001}));
}

TEST_F(ClassroomSessionRoad, TeacherOfTheStandardClassHostsTheMainRoomAndMaySpeakOnCamera) {
    const ClassroomUser* teacher = session.scenario().user(1001);
    ASSERT_NE(teacher, nullptr);
    EXPECT_EQ(teacher->role, 0);
    EXPECT_EQ(teacher->mainTeacher, 1);
    EXPECT_EQ(teacher->roomId, 1);
    // Only these two bits are looked at; other rights may be set as well.
    EXPECT_EQ(teacher->auth & 3, 3) << "camera and speak";
    EXPECT_TRUE(teacher->isSpeakOn && teacher->isVideoOn);
    EXPECT_EQ(session.scenario().room(1)->hosterId, 1001);
    EXPECT_EQ(session.scenario().newcomerRoom, 3);
    // Room 3 is asked for but does not exist here, so newcomers go to room 1.
    EXPECT_EQ(ClassroomScenario::standardClass(1, 0, 3, 3).newcomerRoom, 1)
        << "status 1 has the main room only";
    EXPECT_EQ(ClassroomScenario::standardClass(3, 2).newcomerRoom, 2) << "the first group by default";
}

TEST_F(ClassroomSessionRoad, AKnownUserLogsInAsTheClassHoldsHim) {
    const auto out = answer(loginOf("000007d2", "01"));
    ASSERT_EQ(out.size(), 1);
    const ReceivedFrame f = ClassroomFrameReader::parse(out[0].bytes);
    // The request calls him "new", yet the answer has "student2": for a user already in the class
    // the stored record wins. The 19 bytes are two ids, the role, the count and 8 letters.
    EXPECT_EQ(toHex(f.body.left(19)), toHex(fromHex("00000003 000007d2 01 0008 73747564656e7432")))
        << "student2 sits in room 3 and keeps his own names";
    EXPECT_EQ(session.scenario().users.size(), 4) << "nobody was added";
}

TEST_F(ClassroomSessionRoad, AnEmbedGuestIsGivenAnIdOfTheServer) {
    const auto out = answer(loginOf("00000000", "08"));
    ASSERT_EQ(out.size(), 1);
    const ReceivedFrame f = ClassroomFrameReader::parse(out[0].bytes);
    // The guest comes with id 0 and gets 0x1f41 = 8001; the role 8 of the request is kept.
    EXPECT_EQ(toHex(f.body.left(9)), toHex(fromHex("00000003 00001f41 08")));
    // The response header must carry the new id too, not the 0 that was sent.
    EXPECT_EQ(f.header.userId, 8001);
    EXPECT_EQ(session.userOf(1), 8001);
}

TEST_F(ClassroomSessionRoad, ARefusedLoginIsAResponseWithTheNegativeCodeAndNoBody) {
    session.scenario().loginCode = -100005;
    const auto out = answer(loginOf("00000bb9", "01"));
    ASSERT_EQ(out.size(), 1);
    // The length 0x12 = 18 covers the response header alone. fffe795b is -100005, and the user id
    // is 0 although 3001 asked.
    EXPECT_EQ(toHex(out[0].bytes),
              toHex(fromHex("00000012 08 02 0001 0001 0000018bcfe56800 fffe795b 0000 00000000")));
}

TEST_F(ClassroomSessionRoad, HeartbeatsAreAnsweredWithTheEmptyTypeThreeFrameUnlessSwitchedOff) {
    const QByteArray beat =
        fromHex("00000015 08 04 0014 0000 000003e8 00000001 0000018bcfe56800 00 00000001");
    // Sent on connection 2, which has not logged in: the beat is answered all the same, and to
    // that connection only.
    auto out = answer(beat, 2);
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0].connection, 2);
    // Just the ten-byte head with length 0, without a command or response header.
    EXPECT_EQ(toHex(out[0].bytes), toHex(fromHex("00000000 08 03 0014 0000")));
    session.scenario().answerHeartbeat = false;
    EXPECT_TRUE(answer(beat).isEmpty());
}

TEST_F(ClassroomSessionRoad, LeaveIsAnnouncedToEverybodyAndSpeakingIsKept) {
    auto out = answer(request("00000019 08 01 0006 0002", "000007d1 00000002 01", "000007d1 00000002"));
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0].connection, 0);
    // The notice equals the request byte for byte, the time included, because the clock of the
    // session stands at TIME.
    EXPECT_EQ(
        toHex(out[0].bytes),
        toHex(fromHex("00000019 08 01 0006 0002 000007d1 00000002 0000018bcfe56800 01 000007d1 00000002")));

    EXPECT_TRUE(answer(request("00000016 08 01 0006 0006", "000007d1 00000002 03", "000007d1 01")).isEmpty());
    // The request gets no answer, so its effect shows only in the class. The user left just
    // before, and his record is still there to be changed.
    EXPECT_TRUE(session.scenario().user(2001)->isSpeakOn);
}

TEST_F(ClassroomSessionRoad, RequestsThatDoNotMatchTheirLayoutOrComeWithAResponseHeaderAreNotAnswered) {
    // A join one byte short, a join of an unknown user, a client frame with a response header.
    EXPECT_TRUE(
        answer(request("0000001c 08 01 0006 0001", "00000bb9 00000001 01", "00000bb9 00000003 000000"))
            .isEmpty());
    // 0000270e is 9998, an id that nobody in the class has.
    EXPECT_TRUE(
        answer(request("0000001d 08 01 0006 0001", "0000270e 00000001 01", "0000270e 00000003 00000001"))
            .isEmpty());
    // Module 2, command 4 would be answered as a room list if it came with a command header;
    // protocol 2 marks it as a response.
    EXPECT_TRUE(
        answer(fromHex("00000012 08 02 0002 0004 0000018bcfe56800 00000000 0000 00000bb9")).isEmpty());
}

TEST_F(ClassroomSessionRoad, TheUserListOfOneRoomHoldsOnlyItsUsersAndAnUnknownRoomGetsAnEmptyRecord) {
    auto out = answer(request("00000019 08 01 0006 0005", "00000bb9 00000002 00", "00000000 00000000"));
    ASSERT_EQ(out.size(), 1);
    // The second number is the count. User 3001, who asks, has not logged in here and is not
    // counted.
    EXPECT_EQ(toHex(ClassroomFrameReader::parse(out[0].bytes).body.left(8)),
              toHex(fromHex("00000002 00000002")))
        << "students 2001 and 2003 sit in room 2";

    // The room asked for is the 9 in the body; the header names room 3.
    out = answer(request("00000015 08 01 0002 0003", "00000bb9 00000003 00", "00000009"));
    ASSERT_EQ(out.size(), 1);
    // The asker still gets a response: it repeats the id 9, with kind 1, an empty name and host 0.
    EXPECT_EQ(toHex(ClassroomFrameReader::parse(out[0].bytes).body.left(11)),
              toHex(fromHex("00000009 01 0000 00000000")));
}

} // namespace
