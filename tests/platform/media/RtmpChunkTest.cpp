/*
 * Feeds hand-written RTMP bytes to the chunk reader and compares the chunk writer's output with
 * bytes of the same kind. Collected stores what the reader hands to its callback, so a test feeds
 * bytes and then looks at the list. The reader carries its last header, chunk size and failure
 * from one feed to the next, so each split or case begins with a new Collected.
 */
#include "platform/media/RtmpChunkReader.h"
#include "platform/media/RtmpChunkWriter.h"

#include <gtest/gtest.h>

using namespace vexa::platform::media;

namespace {
QByteArray hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

struct Collected {
    QList<RtmpMessage> messages;
    // The callback keeps the address of this object, so a Collected must stay where it was built.
    // The list is declared first and therefore outlives the reader that fills it.
    RtmpChunkReader reader{[this](const RtmpMessage& m) { messages.append(m); }};
};

TEST(RtmpChunkReader, AssemblesMessagesFromEveryHeaderFormatInAnySplit) {
    // csid 3: fmt 0 (ts 1000, 4 bytes, type 20, stream 1); fmt 2 (delta 10) on a new message of the
    // same length and type; fmt 3 for a third message (same delta); fmt 1 (delta 5, 2 bytes, type 8).
    const QByteArray wire = hex("03 0003e8 000004 14 01000000 61626364"
                                "83 00000a 65666768"
                                "c3 696a6b6c"
                                "43 000005 000002 08 6d6e");
    // The wire is 39 bytes long. Split 1 cuts inside every multi-byte field, 3 gives 13 equal
    // pieces, and 39 passes everything in one call.
    for (int split : {1, 3, int(wire.size())}) {
        Collected c;
        for (int i = 0; i < wire.size(); i += split)
            c.reader.feed(wire.mid(i, split));
        ASSERT_EQ(c.messages.size(), 4) << "split " << split;
        EXPECT_EQ(c.messages[0].timestamp, 1000u);
        EXPECT_EQ(c.messages[0].streamId, 1u);
        EXPECT_EQ(c.messages[0].payload, "abcd");
        EXPECT_EQ(c.messages[1].timestamp, 1010u);
        EXPECT_EQ(c.messages[1].payload, "efgh");
        EXPECT_EQ(c.messages[2].timestamp, 1020u) << "fmt 3 repeats the last delta";
        EXPECT_EQ(c.messages[3].timestamp, 1025u);
        EXPECT_EQ(c.messages[3].type, 8);
        EXPECT_EQ(c.messages[3].streamId, 1u) << "fmt 1 keeps the stream id";
        EXPECT_EQ(c.messages[3].payload, "mn");
    }
}

TEST(RtmpChunkReader, FollowsChunkSizeChangesAndExtendedTimestamps) {
    Collected c;
    // Set Chunk Size 4 on csid 2, then a 6-byte message split in 4 + 2 whose time stamp needs the
    // extended field, which fmt 3 continuations repeat.
    c.reader.feed(hex("02 000000 000004 01 00000000 00000004"
                      "04 ffffff 000006 09 01000000 01000000 61626364"
                      "c4 01000000 6566"));
    // The Set Chunk Size message is also handed to the callback, so the 6-byte message is the
    // second one.
    ASSERT_EQ(c.messages.size(), 2);
    EXPECT_EQ(c.reader.chunkSize(), 4u);
    EXPECT_EQ(c.messages[1].timestamp, 0x01000000u);
    EXPECT_EQ(c.messages[1].payload, "abcdef");
}

TEST(RtmpChunkReader, StopsOnInputThatWouldCorruptOrExhaustIt) {
    struct Case {
        const char* name;
        QByteArray wire;
    };
    // 0xc5 is format 3 on chunk stream 5, which has no earlier header to repeat; ffffff declares a
    // message of 16,777,215 bytes.
    for (const Case& k : {Case{"continuation before any header", hex("c5 00")},
                          Case{"message over the size limit", hex("03 000000 ffffff 14 00000000")},
                          Case{"chunk size 0", hex("02 000000 000004 01 00000000 00000000")}}) {
        Collected c;
        c.reader.feed(k.wire);
        EXPECT_TRUE(c.reader.failed()) << k.name;
        // This message is complete and well formed, so it stays unread because the reader
        // remembers its failure.
        c.reader.feed(hex("03 000000 000001 14 00000000 61"));
        EXPECT_TRUE(c.messages.isEmpty()) << k.name << ": nothing is read after the error";
    }
}

TEST(RtmpChunkWriter, SplitsAtTheChunkSizeWithOneByteContinuations) {
    RtmpChunkWriter w;
    w.setChunkSize(4);
    RtmpMessage m;
    m.chunkStreamId = 3;
    m.type = 20;
    m.streamId = 1;
    m.timestamp = 7;
    m.payload = "abcdefghij";
    EXPECT_EQ(w.write(m).toHex(' '),
              hex("03 000007 00000a 14 01000000 61626364 c3 65666768 c3 696a").toHex(' '));

    m.chunkStreamId = 70; // two-byte basic header
    m.timestamp = 0x01000000;
    m.payload = "abcde";
    // Stream 70 is written as 00 and then 70 - 64 = 06. The time stamp does not fit in three
    // bytes, so ffffff stands in the header and the four-byte value follows, again after the
    // continuation header c0 06.
    EXPECT_EQ(w.write(m).toHex(' '),
              hex("00 06 ffffff 000005 14 01000000 01000000 61626364 c0 06 01000000 65").toHex(' '));
}

} // namespace
