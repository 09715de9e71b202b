/*
 * Exercises the paint packer at two levels. Single elements go straight through PaintPackerHelper
 * with a ByteWriter or ByteReader, while whole requests and server frames pass through a
 * PacketRecorder that gives back the sent bytes or the raised events. The hex element kLine is the
 * shared fixture from which many expected and received bodies are built. Several decode tests join
 * frames in one buffer and compare the exact list of event types, so a frame that must stay silent
 * is checked by its absence.
 */
#include "lib/events/packer/paint/PackPaintGetClearEvent.h"
#include "lib/events/packer/paint/PackPaintGetCmdsEvent.h"
#include "lib/events/packer/paint/PackPaintGetObjsEvent.h"
#include "lib/events/packer/paint/PackPaintLiveEvent.h"
#include "lib/service/parse/paint/CommandVo.h"
#include "lib/service/parse/paint/PackPaintCmdIn_1.h"
#include "lib/service/parse/paint/PackPaintCmdIn_2.h"
#include "lib/service/parse/paint/PackPaintCmdIn_3.h"
#include "lib/service/parse/paint/PaintPackerHelper.h"
#include "lib/service/socket/PackErrorMessageEvent.h"
#include "support/Hex.h"
#include "support/PacketRecorder.h"
#include "support/WireBytes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vexa;
using namespace vexa::lib;
using test::fromHex;
using test::WireBytes;

namespace {

const QStringList kPaintEvents = {
    PackPaintLiveEvent::PACK_PAINT_LIVE, PackPaintGetObjsEvent::PACK_PAINT_GET_OBJS,
    PackPaintGetCmdsEvent::PACK_PAINT_GET_CMDS, PackPaintGetClearEvent::PACK_CLEAR_GET_CMDS,
    PackErrorMessageEvent::PACK_ERROR_MESSAGE};

// A line by user 5, element 7, red, line style 1, thickness 2, alpha 100, no fill, at 0, 0 with no
// size, added, from (10, 20) to (30, 40).
const char* kLine = "00000005 00000007 00000000 00000000 00ff0000 01 02 00000064 00000000 01 00"
                    "00000000 00000000 00000000 00000000 00000001 41200000 41a00000 41f00000 42200000";

// Object form of kLine. The two must change together, because the first element test compares them
// byte for byte and the live request test expects kLine from this object. Fields not set here,
// such as position and size, rely on defaults that encode as zero.
PackPaintVO line() {
    PackPaintVO e;
    e.creatorId = 5;
    e.paintId.userId = 7;
    e.style.color = 0xFF0000;
    e.style.lineSytle = 1;
    e.style.thickness = 2;
    e.style.alpha = 100;
    e.style.fillColor = 0;
    e.paintObjectType = 1;
    e.cmdType = 1;
    e.startX = 10;
    e.startY = 20;
    e.endX = 30;
    e.endY = 40;
    return e;
}

// Encodes one bare element without frame or header, so offsets into the result are offsets into
// the element: colour at 16, line style at 20, thickness at 21, alpha at 22, tool at 30 and
// geometry from 52.
QByteArray packed(const PackPaintVO& e) {
    ByteWriter out;
    PaintPackerHelper::PaintPack(e, out);
    return out.take();
}

TEST(PaintPackerElement, TheLineOfTheExampleBothWays) {
    EXPECT_EQ(test::toHex(packed(line())).toStdString(), test::toHex(fromHex(kLine)).toStdString());

    ByteReader in(fromHex(kLine));
    const PackPaintVO e = PaintPackerHelper::PaintUnPack(in);
    EXPECT_TRUE(in.ok());
    // ok() alone would miss bytes left over; atEnd() catches a field that was read too short.
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(e.creatorId, 5);
    EXPECT_EQ(e.paintId.userId, 7);
    EXPECT_EQ(e.paintId.toString(), QStringLiteral("7_0"));
    EXPECT_EQ(e.style.color, 0xFF0000u);
    EXPECT_EQ(e.style.lineSytle, 1);
    EXPECT_EQ(e.style.thickness, 2);
    EXPECT_EQ(e.style.alpha, 100);
    EXPECT_EQ(e.paintObjectType, 1);
    EXPECT_EQ(e.cmdType, 1);
    EXPECT_EQ(e.startX, 10);
    EXPECT_EQ(e.startY, 20);
    EXPECT_EQ(e.endX, 30);
    EXPECT_EQ(e.endY, 40);
    EXPECT_FALSE(e.track.has_value());
    EXPECT_TRUE(e.text.isNull());
}

// One tool number with the byte count its element should take. The common part is 52 bytes; a
// two-point tool adds four 4-byte floats for 68, and a tool without geometry adds nothing.
struct SizeCase {
    const char* name;
    int tool;
    int bytes;
};

class PaintPackerElementSize : public testing::TestWithParam<SizeCase> {};

TEST_P(PaintPackerElementSize, GeometryFollowsTheTool) {
    const auto& c = GetParam();
    PackPaintVO e = line(); // two points, a track and a text are all set: the tool picks
    e.paintObjectType = c.tool;
    // Five numbers make two whole points and the odd one is dropped, so a track takes a 4-byte
    // count and four floats: 52 + 4 + 16 = 72. The text below takes a 2-byte length and two
    // letters: 52 + 4 = 56.
    e.track = QList<double>{1, 2, 3, 4, 5};
    e.text = QStringLiteral("ab");
    const QByteArray bytes = packed(e);
    EXPECT_EQ(bytes.size(), c.bytes) << c.name;
    ByteReader in(bytes);
    PaintPackerHelper::PaintUnPack(in);
    // Reading back must consume precisely what was written, which shows that the reader picks the
    // same geometry for the tool as the writer.
    EXPECT_TRUE(in.ok() && in.atEnd()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(All, PaintPackerElementSize,
                         testing::Values(SizeCase{"unknown", 0, 52}, SizeCase{"selector", 4, 52},
                                         SizeCase{"square", 7, 52}, SizeCase{"baton", 16, 52},
                                         SizeCase{"tool 12", 12, 52}, SizeCase{"line", 1, 68},
                                         SizeCase{"rectangle", 2, 68}, SizeCase{"circle", 5, 68},
                                         SizeCase{"ellipse", 6, 68}, SizeCase{"arrow", 8, 68},
                                         SizeCase{"tool 9", 9, 68}, SizeCase{"tool 10", 10, 68},
                                         SizeCase{"track of five numbers: two points", 3, 72},
                                         SizeCase{"text of two letters", 11, 56}));

TEST(PaintPackerElement, TrackTextAndCutValues) {
    PackPaintVO track;
    track.paintObjectType = 3;
    track.track = QList<double>{1, 2, 3, 4, 5};
    track.style.thickness = 200.7; // cut, low 8 bits
    track.style.alpha = 99.9;      // cut
    const QByteArray bytes = packed(track);
    EXPECT_EQ(bytes.mid(20, 2).toHex(), QByteArray("01c8"));     // line style, thickness
    EXPECT_EQ(bytes.mid(22, 4).toHex(), QByteArray("00000063")); // alpha 99
    EXPECT_EQ(bytes.mid(52).toHex(), fromHex("00000002 3f800000 40000000 40400000 40800000").toHex());

    ByteReader in(bytes);
    PackPaintVO back;
    back.track = QList<double>{9}; // read points are appended to what is there
    PaintPackerHelper::PaintUnPack(in, back);
    // Thickness is read as a signed byte: 200 was written as 0xc8 and comes back as 200 - 256 =
    // -56.
    EXPECT_EQ(back.style.thickness, -56);
    EXPECT_EQ(back.style.alpha, 99);
    EXPECT_EQ(*back.track, (QList<double>{9, 1, 2, 3, 4}));

    PackPaintVO text;
    text.paintObjectType = 11;
    text.text = QStringLiteral("ab");
    EXPECT_EQ(packed(text).mid(52).toHex(), QByteArray("00026162"));

    // a colour read as the int32 -1
    QByteArray white = fromHex(kLine);
    white.replace(16, 4, fromHex("ffffffff"));
    ByteReader w(white);
    EXPECT_EQ(PaintPackerHelper::PaintUnPack(w).style.color, 0xFFFFFFFFu);
}

// Changes the clone's track, style and id after cloning. The source has to keep its own values, so
// none of these parts may be shared between the two.
TEST(PaintPackerElement, CloneIsDeep) {
    PackPaintVO a = line();
    a.track = QList<double>{1, 2};
    PackPaintVO b = a.clone();
    b.track->append(3);
    b.style.color = 1;
    b.paintId.userId = 8;
    EXPECT_EQ(a.track->size(), 2);
    EXPECT_EQ(a.style.color, 0xFF0000u);
    EXPECT_EQ(a.paintId.userId, 7);
}

// Own user 56 in room 1 at the pinned send time.
const char* kHead56 = "00000038 00000001 0000018bcfe56800";

// Builds a request whose header matches kHead56 and leaves the body fields to the caller. The
// record type decides which body fields exist while the command number decides the layout, so
// tests can also pair the two wrongly on purpose.
template <class R>
R request(int command, int forward) {
    R r;
    r.appModule = 3;
    r.commandType = command;
    r.forwardType = forward;
    r.userId = 56;
    r.roomId = 1;
    r.magic = 8;
    r.protocolType = 1;
    return r;
}

TEST(PaintPackerEncode, PageRequests) {
    test::PacketRecorder wire;
    auto history = request<PackPaintCmdIn_2>(3, 0);
    history.fileId = 9999999;
    history.pageId = 2;
    const QByteArray h = wire.send(history);
    // Ten prefix bytes, 17 header bytes and a body of 4 for the file, 2 for the page and 2 for the
    // frame make 35. The length field holds 25, or 0x19, because the prefix is not counted.
    EXPECT_EQ(h.size(), 35);
    EXPECT_EQ(
        h.toHex(),
        (fromHex("00000019 08 01 0003 0003") + fromHex(kHead56) + fromHex("00 0098967f 0002 0000")).toHex());

    auto objects = request<PackPaintCmdIn_3>(2, 0);
    objects.fileId = 12;
    EXPECT_EQ(wire.send(objects).toHex(),
              (fromHex("00000017 08 01 0003 0002") + fromHex(kHead56) + fromHex("00 0000000c 0000")).toHex());
    // The same command must give the same bytes from either record type, with a body of file and
    // page alone.
    auto objectsAsPage = request<PackPaintCmdIn_2>(2, 0);
    objectsAsPage.fileId = 12;
    objectsAsPage.frame = 5; // not written for command 2
    EXPECT_EQ(wire.send(objectsAsPage).toHex(), wire.send(objects).toHex());

    auto clear = request<PackPaintCmdIn_2>(4, 2);
    clear.fileId = 12;
    clear.pageId = 1;
    clear.frame = -1;
    EXPECT_EQ(
        wire.send(clear).toHex(),
        (fromHex("00000019 08 01 0003 0004") + fromHex(kHead56) + fromHex("02 0000000c 0001 ffff")).toHex());
}

TEST(PaintPackerEncode, LiveCommandAndRefusals) {
    test::PacketRecorder wire;
    auto live = request<PackPaintCmdIn_1>(1, 3);
    live.fileId = 12;
    live.pageId = 1;
    live.frame = 2;
    live.operation = 1;
    live.data = {line()};
    // File, page, frame, operation and element count take 13 bytes and the element 68; with the 17
    // header bytes the length is 98, or 0x62.
    const QByteArray body = fromHex("0000000c 0001 0002 01 00000001") + fromHex(kLine);
    EXPECT_EQ(wire.send(live).toHex(),
              (fromHex("00000062 08 01 0003 0001") + fromHex(kHead56) + fromHex("03") + body).toHex());

    // Sending returns an empty array when the record type lacks what the command's layout needs,
    // while a command with no layout at all still goes out as the 27 bytes of prefix and header.
    EXPECT_TRUE(wire.send(request<PackPaintCmdIn_2>(1, 3)).isEmpty()) << "a live command needs its elements";
    EXPECT_TRUE(wire.send(request<PackPaintCmdIn_3>(3, 0)).isEmpty()) << "a history request needs a frame";
    EXPECT_TRUE(wire.send(request<PackPaintCmdIn_1>(4, 2)).isEmpty()) << "a clear needs its page";
    EXPECT_EQ(wire.send(request<PackPaintCmdIn_1>(9, 0)).size(), 27) << "no layout: empty body";
}

WireBytes command(int userId, int roomId) {
    return test::commandHeader(userId, roomId);
}

TEST(PaintPackerDecode, LiveCommandGivesItsElementsTheFileAndPage) {
    test::PacketRecorder wire(kPaintEvents);
    WireBytes live = command(9, 3);
    live.hex("00000005 0001 0002 07 00000002").hex(kLine).hex(kLine);
    wire.receive(live.frame(1, 3, 1));
    ASSERT_EQ(wire.types(), QStringList{PackPaintLiveEvent::PACK_PAINT_LIVE});
    const PackPaintCmdOut_1& out = wire.event<PackPaintLiveEvent>(0).obj;
    EXPECT_EQ(out.sender, 9);
    const PackPaintWithCommandVO& c = out.paintWithCommand;
    EXPECT_EQ(c.roomId, 3);
    EXPECT_EQ(c.fileId, 5);
    EXPECT_EQ(c.pageId, 1);
    EXPECT_EQ(c.frame, 2);
    EXPECT_EQ(c.operation, 7);
    ASSERT_EQ(c.paints.size(), 2);
    for (const PackPaintVO& e : c.paints) {
        // File and page come from the enclosing command and are copied onto its elements. The room
        // is not copied, so it stays 0 although the command has room 3.
        EXPECT_EQ(e.fileId, 5);
        EXPECT_EQ(e.pageId, 1);
        EXPECT_EQ(e.roomId, 0);
    }
}

TEST(PaintPackerDecode, ObjectsHistoryAndClear) {
    test::PacketRecorder wire(kPaintEvents);
    WireBytes objects = command(9, 4);
    objects.hex("0000000c 0003 00000001").hex(kLine);
    // A history with no entries still raises its event, and its room is then the one of the frame
    // header, 4.
    WireBytes empty = command(9, 4);
    empty.hex("0000000c 0003 00000000");
    WireBytes history = command(9, 4);
    history.hex("0000000c 0003 00000002");
    // A stored entry starts with a command header of its own, here user 5 in room 1, followed by
    // file, page, frame, operation and element count.
    history.raw(command(5, 1).bytes).hex("0000000c 0003 0000 01 00000001").hex(kLine);
    history
        .hex("00000006 00000003 0000018bcfe56800 04 00000001 00000007") // forward 4 with a list
        .hex("0000000c 0003 0001 01 00000000");
    WireBytes clear = command(9, 4);
    clear.hex("0000000c 0003 ffff"); // trailing bytes are ignored
    wire.receive(objects.frame(1, 3, 2) + empty.frame(1, 3, 3) + history.frame(1, 3, 3) +
                 clear.frame(1, 3, 4) + clear.frame(1, 3, 5));

    ASSERT_EQ(wire.types(), (QStringList{PackPaintGetObjsEvent::PACK_PAINT_GET_OBJS,
                                         PackPaintGetCmdsEvent::PACK_PAINT_GET_CMDS,
                                         PackPaintGetCmdsEvent::PACK_PAINT_GET_CMDS,
                                         PackPaintGetClearEvent::PACK_CLEAR_GET_CMDS}));
    // The index given to event() is the position in the whole recorded list, not among the events
    // of that type.
    const PackPaintCmdOut_2& objs = wire.event<PackPaintGetObjsEvent>(0).obj;
    EXPECT_EQ(objs.roomId, 4);
    EXPECT_EQ(objs.fileId, 12);
    EXPECT_EQ(objs.pageId, 3);
    ASSERT_EQ(objs.paints.size(), 1);
    EXPECT_EQ(objs.paints[0].fileId, 12);
    EXPECT_EQ(objs.paints[0].pageId, 3);

    const PackPaintCmdOut_3& none = wire.event<PackPaintGetCmdsEvent>(1).obj;
    EXPECT_TRUE(none.commands.isEmpty());
    EXPECT_EQ(none.roomId, 4);

    const PackPaintCmdOut_3& two = wire.event<PackPaintGetCmdsEvent>(2).obj;
    EXPECT_EQ(two.fileId, 12);
    EXPECT_EQ(two.roomId, 3); // the last stored header's
    ASSERT_EQ(two.commands.size(), 2);
    EXPECT_EQ(two.commands[0].roomId, 1);
    EXPECT_EQ(two.commands[0].paints.size(), 1);
    EXPECT_EQ(two.commands[1].roomId, 3);
    EXPECT_EQ(two.commands[1].frame, 1);
    EXPECT_TRUE(two.commands[1].paints.isEmpty());

    const PackPaintClearCmdOut& cleared = wire.event<PackPaintGetClearEvent>(3).data;
    EXPECT_EQ(cleared.fileId, 12);
    EXPECT_EQ(cleared.pageId, 3);
    EXPECT_EQ(cleared.frame, 0);
}

// A response, sent as frame type 2, starts with a result code. The bytes after -7 would fit a
// clear, yet no clear event may follow.
TEST(PaintPackerDecode, ANegativeCodeRaisesOnlyTheError) {
    test::PacketRecorder wire(kPaintEvents);
    WireBytes error = test::responseHeader(-7);
    error.hex("0000000c 0003");
    wire.receive(error.frame(2, 3, 4));
    ASSERT_EQ(wire.types(), QStringList{PackErrorMessageEvent::PACK_ERROR_MESSAGE});
    EXPECT_EQ(wire.event<PackErrorMessageEvent>(0).obj, -7);
}

// A command body that ends too early or counts more than it holds. The test adds the header, so
// the body starts at the file id.
struct BrokenCase {
    const char* name;
    int command;
    QByteArray body;
};

class PaintPackerBroken : public testing::TestWithParam<BrokenCase> {};

// The valid clear behind the broken frame proves two things at once: the failure raises no event,
// neither a partial result nor an error, and it does not stop the following frame from being found
// and decoded.
TEST_P(PaintPackerBroken, FailsItsFrameAndTheNextDecodes) {
    const auto& c = GetParam();
    test::PacketRecorder wire(kPaintEvents);
    WireBytes broken = command(9, 3);
    broken.raw(c.body);
    WireBytes next = command(9, 3);
    next.hex("00000001 0002");
    wire.receive(broken.frame(1, 3, c.command) + next.frame(1, 3, 4));
    ASSERT_EQ(wire.types(), QStringList{PackPaintGetClearEvent::PACK_CLEAR_GET_CMDS}) << c.name;
}

// The sixteen common fields of a free line.
QByteArray trackHead() {
    // The common part is the first 52 bytes and byte 30 is the tool. Setting it to 3 makes a
    // track, so the decoder expects a point count next.
    QByteArray head = fromHex(kLine).left(52);
    head[30] = 3;
    return head;
}

QByteArray cutLine() {
    return fromHex(kLine).chopped(1);
}

// Some cases announce a million elements or 256 points with few or no bytes behind them; the
// decoder has to fail the frame when the data runs out.
INSTANTIATE_TEST_SUITE_P(
    All, PaintPackerBroken,
    testing::Values(BrokenCase{"live command counting 2 elements and holding 1", 1,
                               fromHex("00000005 0001 0002 01 00000002") + fromHex(kLine)},
                    BrokenCase{"live command with a cut element", 1,
                               fromHex("00000005 0001 0002 01 00000001") + cutLine()},
                    BrokenCase{"objects counting a million", 2, fromHex("00000005 0001 000f4240")},
                    BrokenCase{"track counting more points than follow", 1,
                               fromHex("00000005 0001 0002 01 00000001") + trackHead() +
                                   fromHex("00000100 3f800000 3f800000")},
                    BrokenCase{"history counting 2 and holding 1", 3,
                               fromHex("00000005 0001 00000002") + command(5, 1).bytes +
                                   fromHex("00000005 0001 0000 01 00000000")},
                    BrokenCase{"history whose stored header is cut", 3,
                               fromHex("00000005 0001 00000001 00000005 0000")},
                    BrokenCase{"clear without its page", 4, fromHex("00000005 00")}));

// The copy takes the plain fields but leaves the element list empty, although the source holds one
// element. A caller who needs the elements has to copy them separately.
TEST(PaintPackerCommandVo, DefaultsAndCopy) {
    CommandVo batch;
    EXPECT_EQ(batch.operation, 1);
    EXPECT_EQ(batch.frame, -1);
    EXPECT_TRUE(batch.roomId.isNull());
    batch.roomId = QStringLiteral("3");
    batch.fileId = 9999999;
    batch.pageIndex = 2;
    batch.frame = 0;
    batch.operation = 4;
    batch.actionType = QStringLiteral("a");
    batch.paints.append(std::make_shared<PaintVO>());
    const auto copy = CommandVo::copy(batch);
    EXPECT_EQ(copy->roomId, QStringLiteral("3"));
    EXPECT_EQ(copy->fileId, 9999999);
    EXPECT_EQ(copy->pageIndex, 2);
    EXPECT_EQ(copy->frame, 0);
    EXPECT_EQ(copy->operation, 4);
    EXPECT_EQ(copy->actionType, QStringLiteral("a"));
    EXPECT_TRUE(copy->paints.isEmpty());
}

} // namespace
