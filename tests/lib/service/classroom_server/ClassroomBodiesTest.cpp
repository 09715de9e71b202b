// The server's bodies against bytes written by hand from the field tables.
#include "support/classroom/ClassroomBodies.h"
#include "support/Hex.h"

#include <gtest/gtest.h>

using namespace vexa::test;

namespace {

// Checks what the ClassroomBodies writers produce against hex laid out by hand. Numbers stand with
// the high byte first, and a text has a 16-bit byte count before it. The helpers build small
// records; each table row pairs a lambda that builds and writes one record with the bytes it must
// give, and a single parameterised test compares the two as hex text. The rows stand alone except
// the user list, whose expected bytes call the participant writer and so rest on the participant
// rows being right.
ClassroomUser student() {
    ClassroomUser u;
    u.roomId = 2;
    u.lastRoomId = 1;
    u.userId = 2001;
    u.role = 1;
    u.userName = QStringLiteral("s1");
    u.fromType = 22;
    u.currentMarkNum = 3;
    u.auth = 4;
    u.isSpeakOn = true;
    u.joinTime = 1'700'000'000'000ull;
    return u;
}

ClassroomFile whiteboardWithOnePicture() {
    // The argument is the room: it comes out as the text "1|" (31 7c) at the end of the record. Id
    // 9999999 (0098967f), kind 8 and the six pages come from whiteboard() too, since nothing here
    // sets them.
    ClassroomFile f = ClassroomFile::whiteboard(1);
    f.fileName = QStringLiteral("wb");
    f.pagePicUrls << QStringLiteral("p");
    return f;
}

// The common file record of a file with every text empty but its name "x", id 7 and the given kind.
ClassroomFile plain(int kind) {
    // What is not set below keeps its default, and the PDF row shows those defaults: one page,
    // page 0, frame -1 (ffff), position 0.
    ClassroomFile f;
    f.id = 7;
    f.fileName = QStringLiteral("x");
    f.fileType = kind;
    return f;
}
// The 11 bytes that stand before the kind. The kind itself is left out because it differs from row
// to row.
const char* const PLAIN_HEAD_KIND = "00000007 0001 78 0000 0000";
// The 33 zero bytes between the kind and the part that depends on it.
const char* const PLAIN_TAIL =
    "00000000 00 00000000 0000 00000000 00000000 0000 00000000 0000 0000 0000 0000";

// Joins 11 bytes of head, 2 of kind and 33 of tail, so a row spells out only what follows the 46
// common bytes. The whiteboard row does not use this and writes the common part in full, so a
// change of the common layout has to be made there as well.
QByteArray plainRecord(const char* kind, const char* part) {
    return fromHex(PLAIN_HEAD_KIND) + fromHex(kind) + fromHex(PLAIN_TAIL) + fromHex(part);
}

struct BodyCase {
    const char* name;
    // A function rather than ready bytes, so the record is built and written while its own test
    // runs, and lambdas of different types fit in one table.
    std::function<QByteArray()> write;
    QByteArray expected;
};

class ClassroomBodiesRecord : public testing::TestWithParam<BodyCase> {};

TEST_P(ClassroomBodiesRecord, WritesTheFieldTableLayout) {
    const auto& c = GetParam();
    // Compared as hex so that a mismatch can be read off the output. The name is added because the
    // generated test names hold only a row number.
    EXPECT_EQ(toHex(c.write()), toHex(c.expected)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    All, ClassroomBodiesRecord,
    testing::Values(
        BodyCase{"participant: room, last room, id, role, names, kind, marks, teacher, 3 skipped, rights, 4 "
                 "skipped, speaking, video, join time (47 + 2 bytes)",
                 [] { return ClassroomBodies::participant(student()); },
                 fromHex("00000002 00000001 000007d1 01 0002 7331 0000 00000016 00000003 00 000000 00000004"
                         " 00000000 01 00 0000018bcfe56800")},
        BodyCase{
            "participant with empty names is 47 bytes", [] { return ClassroomBodies::participant({}); },
            fromHex("00000001 00000000 00000000 01 0000 0000 00000001 00000000 00 000000 00000000 00000000"
                    " 00 00 0000000000000000")},
        BodyCase{"short participant: id, role, names, kind, marks, teacher (18 + 2 bytes)",
                 [] { return ClassroomBodies::shortParticipant(student()); },
                 fromHex("000007d1 01 0002 7331 0000 00000016 00000003 00")},
        BodyCase{"room: id, kind before name, host (11 + 1 bytes)",
                 [] {
                     ClassroomRoom r;
                     r.roomId = 2;
                     r.roomName = QStringLiteral("g");
                     // With the name "g" the record is 4 + 1 + 2 + 1 + 4 = 12 bytes. The kind byte
                     // 01 is the default, as no line sets it.
                     r.hosterId = 2001;
                     return ClassroomBodies::room(r);
                 },
                 fromHex("00000002 01 0001 67 000007d1")},
        BodyCase{"room setting: seven flags, live name, share flag, share name, width, height",
                 [] {
                     ClassroomRoomSetting s;
                     // The only one of the seven flags that is set, so its 01 must stand in fourth
                     // place; a flag written out of order would show.
                     s.isVote = true;
                     s.isScreenShare = true;
                     s.screenShareStreamName = QStringLiteral("ss");
                     s.screenWidth = 1280;
                     s.screenHeight = 720;
                     return ClassroomBodies::roomSetting(s);
                 },
                 fromHex("00 00 00 01 00 00 00 0000 01 0002 7373 00000500 000002d0")},
        BodyCase{
            "login answer: room before user id, then mode, authority, class status, setting, phase",
            [] {
                ClassroomScenario s;
                s.mode = 1;
                s.classStatus = 2;
                // The widths differ: setting 516 takes four bytes (00000204), session mode 102
                // takes one (66). The four zero bytes before the class status are the authority of
                // the class; the student's own auth of 4 does not appear in this answer.
                s.setting = 516;
                s.sessionMode = 102;
                return ClassroomBodies::loginAnswer(student(), s);
            },
            fromHex("00000002 000007d1 01 0002 7331 0000 00000016 00000003 00 01 00000000 02 00000204 66")},
        BodyCase{"initial data without files is the 58-byte fixed part; focus document, media, draft, user",
                 [] {
                     ClassroomRoom r;
                     r.hosterId = 1001;
                     r.currentTab = 2;
                     // Four different ids, so that two swapped fields cannot pass. The order here
                     // is document, media, draft, user, while the room list puts the draft before
                     // the media.
                     r.focusDocument = 5;
                     r.focusMedia = 6;
                     r.focusDraft = 7;
                     r.focusUserId = 8;
                     return ClassroomBodies::initialData(r);
                 },
                 fromHex("00000001 01 0000 000003e9  00 00 00 00 00 00 00 0000 00 0000 00000000 00000000"
                         " 02 00000000 00 00  00000005 00000006 00000007 00000008  00000000")},
        BodyCase{"initial data lists each file with its room-id text",
                 [] {
                     ClassroomRoom r;
                     // After the common part come six pages, page 0, frame -1 and position 0, then
                     // a counted picture list (one entry, "p"). The slide show and PDF rows have
                     // no such list.
                     r.files << whiteboardWithOnePicture();
                     // Starts at the file count, the last four bytes of the fixed part: 58 - 4 =
                     // 54. This holds only while the room name and the texts of the setting are
                     // empty, as each byte of text moves the count back by one.
                     return ClassroomBodies::initialData(r).mid(58 - 4);
                 },
                 fromHex("00000001"
                         " 0098967f 0002 7762 0000 0000 0008 00000000 00 00000000 0000 00000000 00000000 0000"
                         " 00000000 0000 0000 0000 0000  0006 0000 ffff 00000000  00000001 0001 70"
                         " 0002 317c")},
        BodyCase{"room list: count; room, setting, focus document, draft, media, short users",
                 [] {
                     ClassroomScenario s;
                     ClassroomRoom r;
                     r.roomId = 2;
                     r.roomName = QStringLiteral("g");
                     r.hosterId = 2001;
                     r.focusDocument = 5;
                     r.focusMedia = 7;
                     s.rooms << r;
                     s.users << student();
                     // A user of room 3 who must not appear: the user count of room 2 stays 1.
                     ClassroomUser elsewhere = student();
                     elsewhere.userId = 2002;
                     elsewhere.roomId = 3;
                     s.users << elsewhere;
                     return ClassroomBodies::roomList(s);
                 },
                 fromHex("00000001  00000002 01 0001 67 000007d1  00 00 00 00 00 00 00 0000 00 0000 00000000 "
                         "00000000  00000005 00000000 00000007  00000001 000007d1 01 0002 7331 0000 00000016 "
                         "00000003 00")},
        BodyCase{"user list: the room asked for, count, full participant records",
                 [] { return ClassroomBodies::userList(9999, {student()}); },
                 fromHex("0000270f 00000001") + ClassroomBodies::participant(student())},
        BodyCase{"slide show: document part, then the version",
                 [] {
                     ClassroomFile f = plain(2);
                     f.totalPageNum = 3;
                     f.currentPage = 1;
                     f.currentFrame = 2;
                     // Written as a 32-bit float: 0.5 is 3f000000.
                     f.currentPosition = 0.5;
                     f.version = 4;
                     return ClassroomBodies::file(f);
                 },
                 plainRecord("0002", "0003 0001 0002 3f000000 00000004")},
        BodyCase{"PDF: the document part only", [] { return ClassroomBodies::file(plain(5)); },
                 plainRecord("0005", "0001 0000 ffff 00000000")},
        BodyCase{"video: seek time, subtitles, sequence, renditions of bitrate and address",
                 [] {
                     ClassroomFile f = plain(3);
                     f.seekTime = 1.5;
                     f.sequence = 7;
                     // Two entries give the count 00000002, then 500 (1f4) with "a" and 1000 (3e8)
                     // with "b", in list order.
                     f.mediaFileProps = {{500, QStringLiteral("a")}, {1000, QStringLiteral("b")}};
                     return ClassroomBodies::file(f);
                 },
                 plainRecord("0003", "3fc00000 0000 00000007 00000002 000001f4 0001 61 000003e8 0001 62")},
        BodyCase{"kind 0: the raw data with no length before it",
                 [] {
                     ClassroomFile f = plain(0);
                     // Nothing in the record tells how long the data is, so its end is simply the
                     // end of the record.
                     f.data = QByteArray("\x01\x02", 2);
                     return ClassroomBodies::file(f);
                 },
                 plainRecord("0000", "0102")}));

} // namespace
