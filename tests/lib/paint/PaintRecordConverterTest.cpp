/*
 * Checks the translation between element records and the packets sent over the wire, in both
 * directions. A table covers the two values that change form, the element id and the opacity,
 * including the ends of the 32-bit range. Two further tests send a full record out and back, and
 * turn a received packet of several elements into one command.
 */
#include "lib/paint/PaintRecordConverter.h"

#include <gtest/gtest.h>

#include <climits>

using namespace vexa::lib;

namespace {

// Opacity is 0 to 1 in element records and a whole percent on the wire; the element id rides in the
// identity's first number, the second is 0 going out and not read coming in.
struct WireCase {
    const char* name;
    double elementId;
    double alpha;   // element record, 0 to 1
    int wireId;     // identity userId
    double percent; // wire alpha
    int wireObject; // identity objectId as received
    friend void PrintTo(const WireCase& c, std::ostream* os) { *os << c.name; }
};

class PaintRecordWire : public testing::TestWithParam<WireCase> {};

// The incoming packet is built by hand and not taken from toPack, so each direction is checked
// against the table and not merely against the other.
TEST_P(PaintRecordWire, OutgoingAndIncoming) {
    const WireCase& c = GetParam();
    PaintVO e;
    e.paintId = c.elementId;
    e.style.alpha = c.alpha;
    const PackPaintVO out = PaintRecordConverter::toPack(e);
    EXPECT_EQ(out.paintId.userId, c.wireId) << c.name;
    EXPECT_EQ(out.paintId.objectId, 0) << c.name;
    // Scaling by 100 can leave a rounding error in a double, hence a comparison that allows for
    // the last few bits. The id below needs none: a double holds each 32-bit integer exactly.
    EXPECT_DOUBLE_EQ(out.style.alpha, c.percent) << c.name;

    PackPaintVO in;
    in.paintId.userId = c.wireId;
    in.paintId.objectId = c.wireObject;
    in.style.alpha = c.percent;
    const PaintVOPtr back = PaintRecordConverter::fromPack(in);
    EXPECT_EQ(back->paintId, double(c.wireId)) << c.name;
    EXPECT_DOUBLE_EQ(back->style.alpha, c.alpha) << c.name;
}

// In the pointer row the packet arrives with 9 as its second number and the id is still -1; going
// out, that number is 0. Opacity 0 and 1 are both covered, as 0 and 100 percent.
INSTANTIATE_TEST_SUITE_P(
    All, PaintRecordWire,
    testing::Values(WireCase{"half opacity is 50 percent", 7, 0.5, 7, 50, 0},
                    WireCase{"30 percent is 0.3", 1234, 0.3, 1234, 30, 0},
                    WireCase{"the pointer keeps -1, whatever the second number", -1, 1, -1, 100, 9},
                    WireCase{"the spotlight keeps -2", -2, 0, -2, 0, 0},
                    WireCase{"the bottom of the 32-bit range", INT_MIN, 1, INT_MIN, 100, 0},
                    WireCase{"the top of the 32-bit range", INT_MAX, 1, INT_MAX, 100, 0}));

TEST(PaintRecordConverter, AnElementKeepsItsFieldsBothWays) {
    PaintVO e;
    e.roomId = 3;
    e.fileId = 9999999;
    e.pageId = 2;
    e.cmdType = 1;
    e.paintId = 42;
    e.paintObjectType = 3;
    // The eight position and size values are all different, 1 to 8, so two swapped fields would
    // show up in the comparison.
    e.startX = 1;
    e.startY = 2;
    e.endX = 3;
    e.endY = 4;
    e.x = 5;
    e.y = 6;
    e.width = 7;
    e.height = 8;
    e.rotation = 90;
    // Characters outside Latin-1 show that the text isn't narrowed on the way.
    e.text = QStringLiteral("文字");
    e.selected = true;
    e.creatorId = 1001;
    e.track = {1, 2, 3, 4};
    e.style.thickness = 4;
    e.style.color = 0xFF0000;
    e.style.fillColor = 0x00FF00;
    e.style.lineSytle = 2;
    const PaintVOPtr back = PaintRecordConverter::fromPack(PaintRecordConverter::toPack(e));
    EXPECT_EQ(back->roomId, 3);
    EXPECT_EQ(back->fileId, 9999999);
    EXPECT_EQ(back->pageId, 2);
    EXPECT_EQ(back->cmdType, 1);
    EXPECT_EQ(back->paintId, 42);
    EXPECT_EQ(back->paintObjectType, 3);
    EXPECT_EQ(QList<double>({back->startX, back->startY, back->endX, back->endY}),
              QList<double>({1, 2, 3, 4}));
    EXPECT_EQ(QList<double>({back->x, back->y, back->width, back->height, back->rotation}),
              QList<double>({5, 6, 7, 8, 90}));
    EXPECT_EQ(back->text, QStringLiteral("文字"));
    EXPECT_TRUE(back->selected);
    EXPECT_EQ(back->creatorId, 1001);
    EXPECT_EQ(back->track, QList<double>({1, 2, 3, 4}));
    EXPECT_EQ(back->style.thickness, 4);
    EXPECT_EQ(back->style.color, 0xFF0000u);
    EXPECT_EQ(back->style.fillColor, 0x00FF00u);
    EXPECT_EQ(back->style.lineSytle, 2);
}

// The packet's operation is 7 and the command's is 1, so the received value is not passed on. The
// room number changes type, from the integer 3 to the string "3".
TEST(PaintRecordConverter, AReceivedCommandTakesPageFrameAndRoomButNotTheOperation) {
    PackPaintWithCommandVO packet;
    packet.roomId = 3;
    packet.fileId = 12;
    packet.pageId = 4;
    packet.frame = 2;
    packet.operation = 7;
    for (int id : {5, 6}) {
        PackPaintVO p;
        p.paintId.userId = id;
        packet.paints.append(p);
    }
    const CommandVoPtr c = PaintRecordConverter::toCommand(packet);
    EXPECT_EQ(c->roomId, QStringLiteral("3"));
    EXPECT_EQ(c->fileId, 12);
    EXPECT_EQ(c->pageIndex, 4);
    EXPECT_EQ(c->frame, 2);
    EXPECT_EQ(c->operation, 1);
    // Stops the test here on a wrong count, before the records are read by index. Their order must
    // be that of the packet.
    ASSERT_EQ(c->paints.size(), 2);
    EXPECT_EQ(c->paints[0]->paintId, 5);
    EXPECT_EQ(c->paints[1]->paintId, 6);
}

} // namespace
