/*
 * Feeds byte chunks to an SCPacker router and checks which frames reach the codecs, however the
 * stream is cut. TestRouter hands known modules to one RecordingPacker, which lists what it was
 * given and then runs an optional hook; through that hook a test can misread, throw, feed more
 * bytes or reset while decoding is under way. Input is built by frame(), and buffered() shows how
 * much is held back for the next chunk.
 */
#include "lib/service/parse/SCPacker.h"
#include "support/Hex.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vexa;
using namespace vexa::lib;
using test::fromHex;

namespace {

// What the router handed to the codecs, one line per frame.
struct Seen {
    int protocolType, appModule, commandType;
    QByteArray payload;
    bool operator==(const Seen&) const = default;
};

class RecordingPacker final : public IPacker {
public:
    explicit RecordingPacker(std::vector<Seen>& seen)
        : seen_(seen) {}
    QByteArray pack(const PackCmdInVO&) override { return {}; }
    void unpack(ByteUnPackData& f) override {
        // Recorded before the hook runs, so a frame whose hook throws or reads too far still
        // counts as delivered.
        seen_.push_back({f.protocolType, f.appModule, f.commandType, f.packData.data()});
        if (onFrame) onFrame(f);
    }
    std::function<void(ByteUnPackData&)> onFrame;

private:
    std::vector<Seen>& seen_;
};

// Modules 1 to 9 and 20 have a codec here; 12 has none.
class TestRouter final : public SCPacker {
public:
    TestRouter()
        : codec(std::make_shared<RecordingPacker>(seen)) {}
    // A null codec makes the router pass over the frame: module 12 in the sample stream leaves no
    // entry, and the frames behind it still decode.
    std::shared_ptr<IPacker> getPacker(int module, int) override {
        return (module >= 1 && module <= 9) || module == 20 ? codec : nullptr;
    }
    // Declared ahead of codec, which keeps a reference to it, so the list is built first and
    // destroyed last.
    std::vector<Seen> seen;
    std::shared_ptr<RecordingPacker> codec;
};

// Builds the 10-byte header by hand, independently of ParseUtils::encode. The length is big-endian
// and counts the payload alone: 300 bytes give 00 00 01 2c.
QByteArray frame(int protocolType, int module, int command, const QByteArray& payload, int magic = 8) {
    QByteArray out = fromHex("00000000");
    const int len = int(payload.size());
    out[0] = char(len >> 24);
    out[1] = char(len >> 16);
    out[2] = char(len >> 8);
    out[3] = char(len);
    out.append(char(magic)).append(char(protocolType));
    out.append(char(module >> 8)).append(char(module)).append(char(command >> 8)).append(char(command));
    return out + payload;
}

// A stream of frames of every shape: empty payloads, heartbeat answers, an unknown module, big ones.
QByteArray sampleStream() {
    return frame(1, 6, 4, fromHex("0000002a 00000001 0000018bcfe56800 00 0102")) + frame(3, 2, 0, {}) +
           frame(2, 1, 1, fromHex("0000018bcfe56800 fffe795b 0000 000003e8"), 0) +
           frame(1, 12, 1, fromHex("ff")) + frame(1, 3, 7, QByteArray(300, 'p')) + frame(1, 9, 0, {});
}

// Five entries for six frames, as module 12 has no codec. The protocol type 3 frame is sent with
// module 2 but arrives as module 20, so a heartbeat answer is not routed by the module it carries.
std::vector<Seen> expectedSample() {
    return {{1, 6, 4, fromHex("0000002a 00000001 0000018bcfe56800 00 0102")},
            {3, 20, 0, {}},
            {2, 1, 1, fromHex("0000018bcfe56800 fffe795b 0000 000003e8")},
            {1, 3, 7, QByteArray(300, 'p')},
            {1, 9, 0, {}}};
}

TEST(ScPackUtilsReassembly, OneChunkAndEverySplitPointGiveTheSameFrames) {
    const QByteArray stream = sampleStream();
    {
        TestRouter router;
        EXPECT_EQ(router.unpack(stream), ScPackUtils::Result::Ok);
        EXPECT_EQ(router.seen, expectedSample()) << "several frames in one chunk";
        EXPECT_EQ(router.buffered(), 0);
    }
    // The stream is 398 bytes, six headers of 10 plus 338 of payload, so the cuts fall inside
    // lengths, headers and payloads as well as on frame borders. A new router per cut keeps
    // leftovers of one split out of the next.
    for (qsizetype cut = 1; cut < stream.size(); ++cut) {
        TestRouter router;
        router.unpack(stream.left(cut));
        router.unpack(stream.mid(cut));
        ASSERT_EQ(router.seen, expectedSample()) << "split at " << cut;
        ASSERT_EQ(router.buffered(), 0);
    }
    TestRouter byteByByte;
    for (char c : stream)
        byteByByte.unpack(QByteArray(1, c));
    EXPECT_EQ(byteByByte.seen, expectedSample());
}

TEST(ScPackUtilsReassembly, KeepsAnIncompleteFrameUntilItsLastByte) {
    TestRouter router;
    // 15 bytes in all, arriving as 3, 6, 5 and 1. The buffer grows to 9, too short for a header,
    // then to 14, one byte short of the frame; the last chunk completes it and leaves 4 bytes of
    // the next one.
    const QByteArray whole = frame(1, 6, 1, fromHex("0102030405"));
    router.unpack(fromHex("000000")); // fewer than 10 bytes: nothing yet
    router.unpack(whole.mid(3, 6));   // 9 bytes
    EXPECT_TRUE(router.seen.empty());
    router.unpack(whole.mid(9, 5)); // header complete, one payload byte missing
    EXPECT_TRUE(router.seen.empty());
    EXPECT_EQ(router.buffered(), whole.size() - 1);
    router.unpack(whole.right(1) + frame(3, 0, 0, {}).left(4));
    ASSERT_EQ(router.seen.size(), 1u);
    EXPECT_EQ(router.seen[0].payload, fromHex("0102030405"));
    EXPECT_EQ(router.buffered(), 4);
}

TEST(ScPackUtilsReassembly, TracesTheModuleOfEveryFrameButHeartbeatAnswersOnlyWhenTraceIsOn) {
    const QByteArray frames = frame(1, 6, 4, {}) + frame(3, 5, 0, {}) + frame(1, 0, 2, fromHex("00"));
    {
        test::LogCapture log;
        TestRouter router;
        router.unpack(frames);
        EXPECT_TRUE(log.lines.isEmpty()) << "trace is off by default: " << log.lines.join('\n').toStdString();
    }
    test::LogRules traceOn("vexa.protocol.trace.debug=true");
    test::LogCapture log;
    TestRouter router;
    router.unpack(frames);
    // Two lines for each of the two type 1 frames and none for the type 3 one. Module 0 has no
    // codec here but is traced all the same, by its number instead of a name.
    ASSERT_EQ(log.lines.size(), 4);
    EXPECT_TRUE(log.lines[0].endsWith("decode >>USER"));
    EXPECT_TRUE(log.lines[1].endsWith("decode >> appModule 6 commandType 4  type 1 len 0"));
    EXPECT_TRUE(log.lines[2].endsWith("decode >>0"));
    EXPECT_TRUE(log.lines[3].endsWith("decode >> appModule 0 commandType 2  type 1 len 1"));
}

TEST(ScPackUtilsReassembly, ABadLengthDropsTheBufferAndReportsACorruptStream) {
    struct Case {
        const char* name;
        QByteArray header;
    };
    const Case cases[] = {{"negative len", fromHex("ffffffff 08 01 0006 0001")},
                          {"len above 16 MiB", fromHex("01000001 08 01 0006 0001")}};
    for (const auto& c : cases) {
        test::LogCapture log;
        TestRouter router;
        // The good frame behind the bad header must not be decoded: once a length is false, there
        // is no telling where the next frame starts.
        const auto result = router.unpack(frame(1, 6, 1, fromHex("01")) + c.header + frame(1, 6, 2, {}));
        EXPECT_EQ(result, ScPackUtils::Result::Corrupt) << c.name;
        EXPECT_EQ(router.seen.size(), 1u) << c.name << ": frames before it still decode";
        EXPECT_EQ(router.buffered(), 0) << c.name;
        EXPECT_GE(log.indexOf("bad frame length"), 0) << c.name;
    }
    // 0x01000000 is exactly 16 MiB and accepted; the failing case above is one byte more.
    TestRouter atCap;
    EXPECT_EQ(atCap.unpack(fromHex("01000000 08 01 0006 0001")), ScPackUtils::Result::Ok)
        << "16 MiB itself is waited for";
}

TEST(ScPackUtilsReassembly, AFrameThatFailsItsReaderOrThrowsIsLostAlone) {
    test::LogCapture log;
    TestRouter router;
    int calls = 0;
    // The first call returns normally and leaves only a failed reader behind, the second throws.
    // Both must be logged, and the third frame must still arrive.
    router.codec->onFrame = [&](ByteUnPackData& f) {
        ++calls;
        if (calls == 1) f.packData.readInt32(); // body too short
        if (calls == 2) throw std::runtime_error("boom");
    };
    router.unpack(frame(1, 6, 1, fromHex("01")) + frame(1, 6, 2, {}) + frame(1, 6, 3, {}));
    EXPECT_EQ(calls, 3);
    EXPECT_GE(log.indexOf("malformed frame dropped"), 0);
    EXPECT_GE(log.indexOf("boom"), 0);
}

TEST(ScPackUtilsReassembly, BytesArrivingFromAHandlerQueueBehindTheOnesBeingDecoded) {
    TestRouter router;
    const QByteArray second = frame(1, 6, 2, fromHex("0102"));
    const QByteArray third = frame(1, 6, 3, {});
    bool fed = false;
    router.codec->onFrame = [&](ByteUnPackData&) {
        // The hook runs again for the second frame, which must not feed the same bytes twice.
        if (fed) return;
        fed = true;
        router.unpack(second.mid(3) + third.left(2)); // as a nested event loop would deliver them
    };
    // The outer chunk ends 3 bytes into the 12-byte second frame. The nested call brings its other
    // 9 and 2 of the third, which make sense only when appended behind those 3.
    router.unpack(frame(1, 6, 1, {}) + second.left(3));
    ASSERT_EQ(router.seen.size(), 2u) << "the nested bytes completed the second frame";
    EXPECT_EQ(router.seen[1].payload, fromHex("0102"));
    EXPECT_EQ(router.buffered(), 2);
    router.unpack(third.mid(2));
    ASSERT_EQ(router.seen.size(), 3u);
    EXPECT_EQ(router.seen[2].commandType, 3);
}

TEST(ScPackUtilsReassembly, AResetFromAHandlerStopsTheRestOfTheOldChunk) {
    TestRouter router;
    router.codec->onFrame = [&](ByteUnPackData& f) {
        if (f.commandType == 1) router.resetBuffer(); // a new connection was opened by a command
    };
    // If decoding went on after the reset, command 2 of the old connection would still be
    // delivered, and the 5 stray bytes of command 3 would end up in front of the new connection's
    // first frame and garble its header.
    router.unpack(frame(1, 6, 1, {}) + frame(1, 6, 2, {}) + frame(1, 6, 3, {}).left(5));
    EXPECT_EQ(router.seen.size(), 1u);
    EXPECT_EQ(router.buffered(), 0);
    router.unpack(frame(1, 6, 4, {}));
    ASSERT_EQ(router.seen.size(), 2u);
    EXPECT_EQ(router.seen[1].commandType, 4) << "the new connection's first frame decodes cleanly";
}

} // namespace
