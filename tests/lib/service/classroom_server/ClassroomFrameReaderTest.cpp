// The server's reader against client frames written by hand from the field tables.
#include "support/classroom/ClassroomFrameReader.h"
#include "support/Hex.h"

#include <gtest/gtest.h>

using namespace vexa::test;

namespace {

// Meeting login of user 2001 ("s1"), token "tk", meeting "m1": magic 0, body 62 + 7 bytes.
const char* const LOGIN = "00000056 00 01 0001 0001  000007d1 00000000 0000018bcfe56800 00"
                          "  000007d1 01 0002 7331 0000 00000016 00000003 00 0002 746b 0002 6d31 0000"
                          "  0006 001e 00000000 00000000 0000 0001 30 0000 0000 00 01 00000009 00000008"
                          "  00000007 00000000";
// User 56 in room 1 joins room 3, coming from room 1 (39 bytes).
const char* const JOIN =
    "0000001d 08 01 0006 0001  00000038 00000001 0000018bcfe56800 01  00000038 00000003 00000001";

// One client frame and the values it must decode to. A frame starts with a ten-byte head: 32-bit
// length, magic, protocol, 16-bit module, 16-bit command. The length counts only what comes after
// the head: in JOIN 0x1d is 29, which is 17 bytes of command header and 12 of body, and the whole
// frame is 39 bytes.
struct RequestCase {
    const char* name;
    const char* frame;
    // The rows fill these by position, and as all are int the compiler will not notice two swapped
    // values. JOIN reads 6, 1, 1, 56, 1, 1.
    int module, command, protocol, userId, roomId, forward;
    // Body fields that a row does not name are not compared.
    QVariantMap fields; // checked key by key
    // Whether the body fits its layout to the byte. It says nothing about the frame length, which
    // is right in the rows where this is false too.
    bool complete;
};

class ClassroomFrameReaderRequest : public testing::TestWithParam<RequestCase> {};

TEST_P(ClassroomFrameReaderRequest, DecodesHeaderAndBodyByTheTables) {
    const auto& c = GetParam();
    // Starts as false, so the check below passes only if parse() sets it.
    bool whole = false;
    const ReceivedFrame f = ClassroomFrameReader::parse(fromHex(c.frame), &whole);
    EXPECT_TRUE(whole) << c.name;
    EXPECT_EQ(f.appModule, c.module) << c.name;
    EXPECT_EQ(f.commandType, c.command) << c.name;
    EXPECT_EQ(f.protocolType, c.protocol) << c.name;
    // Stops the test here on failure, because the values below are read from this header.
    ASSERT_TRUE(f.header.ok) << c.name;
    EXPECT_TRUE(f.header.isCommand) << c.name;
    EXPECT_EQ(f.header.userId, c.userId) << c.name;
    EXPECT_EQ(f.header.roomId, c.roomId) << c.name;
    // Not a column of the table: the frames of all rows carry the same time, 0000018bcfe56800.
    EXPECT_EQ(f.header.sendTime, 1'700'000'000'000ull) << c.name;
    EXPECT_EQ(f.header.forwardType, c.forward) << c.name;
    // A field the reader did not decode fails as well, since value() then gives an invalid
    // QVariant, which differs from the expected one.
    for (auto it = c.fields.begin(); it != c.fields.end(); ++it)
        EXPECT_EQ(f.fields.value(it.key()), it.value()) << c.name << ": " << it.key().toStdString();
    EXPECT_EQ(f.bodyComplete, c.complete) << c.name;
}

// Some values traced: in the voice setting 42a00000 is the float 80.0 and ffffffec is -20, so that
// field is read as signed. In the short join the length 0x1c = 28 leaves 11 bytes for a body of
// 12; the two ids that are whole still decode. In the last row 0x16 = 22 leaves 5 bytes for a body
// of 4, and the known field is still read.
INSTANTIATE_TEST_SUITE_P(
    All, ClassroomFrameReaderRequest,
    testing::Values(
        RequestCase{"meeting login",
                    LOGIN,
                    1,
                    1,
                    1,
                    2001,
                    0,
                    0,
                    {{"userId", 2001},
                     {"role", 1},
                     {"userName", "s1"},
                     {"nickName", ""},
                     {"fromType", 22},
                     {"currentMarkNum", 3},
                     {"token", "tk"},
                     {"meetingId", "m1"},
                     {"maxSeats", 6},
                     {"maxMembers", 30},
                     {"meetingCreateTime", "0"},
                     {"mode", 1},
                     {"orgId", 9},
                     {"courseId", 8},
                     {"topicId", 7},
                     {"auth", 0}},
                    true},
        RequestCase{"join",
                    JOIN,
                    6,
                    1,
                    1,
                    56,
                    1,
                    1,
                    {{"joinUserId", 56}, {"joinRoomId", 3}, {"lastRoomId", 1}},
                    true},
        RequestCase{"user list of the whole meeting: room 9999 in the header",
                    "00000019 08 01 0006 0005  00000038 0000270f 0000018bcfe56800 00  00000000 00000000",
                    6,
                    5,
                    1,
                    56,
                    9999,
                    0,
                    {{"start", 0}, {"end", 0}},
                    true},
        RequestCase{
            "voice setting: the 40-byte block without user id",
            "00000039 08 01 0007 000e  00000038 00000002 0000018bcfe56800 00"
            "  00 42a00000 00000046 01 00000000 00000000 ffffffec 00000006 0000 000a 66756c6c4475706c6578",
            7,
            14,
            1,
            56,
            2,
            0,
            {{"isAllow", false},
             {"volume", 80.0},
             {"videoQuality", 70},
             {"isEchosuppression", 1},
             {"bufferTime", 0.0},
             {"noiseSuppressionLevel", -20},
             {"encodeQuality", 6},
             {"micros", ""},
             {"enhancedOptionMode", "fullDuplex"}},
            true},
        RequestCase{"heartbeat request: protocol 4 with the command header, body the int32 1",
                    "00000015 08 04 0014 0000  000003e8 00000001 0000018bcfe56800 00  00000001",
                    20,
                    0,
                    4,
                    1000,
                    1,
                    0,
                    {{"value", 1}},
                    true},
        RequestCase{
            "a body one byte short of its layout is not complete",
            "0000001c 08 01 0006 0001  00000038 00000001 0000018bcfe56800 01  00000038 00000003 000000",
            6,
            1,
            1,
            56,
            1,
            1,
            {{"joinUserId", 56}, {"joinRoomId", 3}},
            false},
        RequestCase{"a byte behind the layout is not complete either",
                    "00000016 08 01 0002 0003  00000038 00000001 0000018bcfe56800 00  00000002 ff",
                    2,
                    3,
                    1,
                    56,
                    1,
                    0,
                    {{"targetRoomId", 2}},
                    false}));

TEST(ClassroomFrameReaderHeader, ForwardFourCarriesACountedListAndResponsesTheirCodeAndText) {
    const ReceivedFrame vote = ClassroomFrameReader::parse(fromHex(
        "0000001e 08 01 0007 0005  00000038 00000002 0000018bcfe56800 04 00000002 00000005 00000006 03"));
    EXPECT_EQ(vote.header.forwardUserList, QList<int>({5, 6}));
    // The list makes the header longer: 17 bytes, a 4-byte count and two ids of 4 bytes are 29.
    // The frame length 0x1e = 30 leaves one byte, the 03 read as result.
    EXPECT_EQ(vote.header.size, 29);
    EXPECT_EQ(vote.fields.value("result"), 3);
    EXPECT_TRUE(vote.bodyComplete);

    // The first argument is the protocol type and picks the layout: 2 reads a response header, 1 a
    // command header. No frame head is passed, only the bytes after it.
    const ClassroomBaseHeader response =
        ClassroomFrameReader::readHeader(2, fromHex("0000018bcfe56800 fffe7960 0002 6f6b 000007d1"));
    EXPECT_TRUE(response.ok);
    EXPECT_FALSE(response.isCommand);
    // The code is signed: fffe7960 is -100000.
    EXPECT_EQ(response.code, -100000);
    EXPECT_EQ(response.text, "ok");
    EXPECT_EQ(response.userId, 2001);
    // Time 8, code 4, text count 2, "ok" 2 and user id 4 are 20 bytes, so the size grows with the
    // text.
    EXPECT_EQ(response.size, 20);

    // Only 12 of the 17 bytes of a command header, with the time cut in half, must give a header
    // that is not ok.
    EXPECT_FALSE(ClassroomFrameReader::readHeader(1, fromHex("00000038 00000001 0000018b")).ok);
}

TEST(ClassroomFrameReaderStream, CutsFramesAcrossChunksAndKeepsTheRest) {
    const QByteArray join = fromHex(JOIN);
    const QByteArray login = fromHex(LOGIN);
    ClassroomFrameReader reader;
    // Nine bytes are one short of the ten-byte head, so no frame can be cut yet and the bytes have
    // to be kept for the next call.
    EXPECT_TRUE(reader.feed(join.left(9)).isEmpty());
    // Finishes the join in the middle of a chunk; what follows belongs to the next frame.
    const QList<ReceivedFrame> first = reader.feed(join.mid(9) + login.left(20));
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first[0].whole, join);
    // The payload is the frame without its ten-byte head, so it still holds the command header as
    // well as the body.
    EXPECT_EQ(first[0].payload, join.mid(10));
    // These 20 bytes contain the login's head, but not the 86 bytes its length asks for, so they
    // wait in the reader.
    EXPECT_EQ(reader.buffered(), 20);
    // One call can return several frames: the rest of the login completes the first and a whole
    // join follows it.
    const QList<ReceivedFrame> second = reader.feed(login.mid(20) + join);
    ASSERT_EQ(second.size(), 2);
    EXPECT_EQ(second[0].magic, 0) << "the meeting login carries magic 0";
    EXPECT_EQ(second[0].fields.value("token"), "tk");
    EXPECT_EQ(second[1].commandType, 1);
    EXPECT_EQ(reader.buffered(), 0);
    EXPECT_FALSE(reader.broken());
}

TEST(ClassroomFrameReaderStream, AHeaderThatCanNeverCompleteBreaksTheConnection) {
    // Neither length can be met: ffffffff is -1 as a signed number, and 7fffffff is far above the
    // 1024 given to the reader. Waiting for the rest would leave the connection hanging.
    for (const char* header : {"ffffffff 08 01 0006 0001", "7fffffff 08 01 0006 0001"}) {
        // A new reader for each header, because a broken one stays broken.
        ClassroomFrameReader reader(1024);
        // A good join stands right behind the bad head and must not be found: without a usable
        // length there is no telling where the next frame starts.
        EXPECT_TRUE(reader.feed(fromHex(header) + fromHex(JOIN)).isEmpty()) << header;
        EXPECT_TRUE(reader.broken()) << header;
        // The bytes already taken in are dropped rather than held.
        EXPECT_EQ(reader.buffered(), 0) << header;
        EXPECT_TRUE(reader.feed(fromHex(JOIN)).isEmpty()) << "nothing more is read after a broken header";
    }
}

} // namespace
