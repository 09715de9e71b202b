/*
 * Replays element records on a PaintLayer and checks the result in two ways: by the names and
 * order of its children, which are the element ids from bottom to top, and by the colour of chosen
 * pixels after drawing it over white. The tests go from the single tools to how later records of
 * the same id edit, raise or remove what is shown. The last part covers what the layer reports to
 * a view that keeps its picture: takeDamage hands over the changes since the previous call and
 * starts afresh. The name index of the display list is tested on plain nodes.
 */
#include "lib/constants/FilePaintConstant.h"
#include "lib/paint/DrawOutArrow.h"
#include "lib/paint/DrawTool.h"
#include "lib/paint/PaintLayer.h"
#include "lib/paint/PaintSprite.h"
#include "lib/paint/PaintTextField.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <ostream>

using namespace vexa::lib;

namespace {

constexpr quint32 RED = 0xFF0000;
constexpr quint32 BLUE = 0x0000FF;

// With fewer than four points the start and end keep the defaults of PaintVO, as suits deletes,
// texts and pointers. In these tests cmdType 1 adds, 2 deletes and 3 edits.
PaintVOPtr element(int kind, double id, QList<double> points, quint32 color = RED, double thickness = 4,
                   int cmdType = 1) {
    auto vo = std::make_shared<PaintVO>();
    vo->paintObjectType = kind;
    vo->paintId = id;
    vo->cmdType = cmdType;
    if (points.size() >= 4) {
        vo->startX = points[0];
        vo->startY = points[1];
        vo->endX = points[2];
        vo->endY = points[3];
    }
    vo->style.color = color;
    vo->style.thickness = thickness;
    return vo;
}

// The layer drawn over white at its own size.
QImage render(const PaintLayer& layer, const char* name = nullptr) {
    QImage image(layer.displaySize.toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    layer.paint(painter);
    // Drawing has to be finished before the image is saved or returned.
    painter.end();
    // Without a name no file is written. Spaces become dashes: "free line" is saved as
    // replay-free-line.png.
    if (name)
        image.save(
            QDir(VEXA_BUILD_DIR)
                .filePath(QStringLiteral("replay-%1.png").arg(QString::fromUtf8(name).replace(u' ', u'-'))));
    return image;
}

// Drops the alpha byte, so results compare directly with plain 0xRRGGBB values. The point must lie
// inside the image.
QRgb at(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFF;
}

struct Probe {
    int x, y;
    QRgb rgb;
};

struct ToolCase {
    const char* name;
    PaintVOPtr record;
    std::vector<Probe> probes;
    friend void PrintTo(const ToolCase& c, std::ostream* os) { *os << c.name; }
};

// Six of the seven numbers make the points (10, 80), (100, 80) and (100, 150). The probe at (50,
// 90) lies between the first leg and a straight line back to the start, so it would be coloured if
// the path were closed and filled.
PaintVOPtr freeLine() {
    auto vo = element(3, 30, {});
    vo->track = {10, 80, 100, 80, 100, 150, 7}; // the odd last value is no point
    return vo;
}

class ReplayTool : public testing::TestWithParam<ToolCase> {};

TEST_P(ReplayTool, DrawsItsElementAtTheRecordsPoints) {
    PaintLayer layer;
    layer.setSize(200, 200);
    layer.setpaintPage(42, 0);
    layer.editPaint(GetParam().record);
    const QImage image = render(layer, GetParam().name);
    for (const Probe& p : GetParam().probes)
        EXPECT_EQ(at(image, p.x, p.y), p.rgb) << GetParam().name << " at " << p.x << "," << p.y;
}

// The veil colour worked out: red and green are 255 * 0.7 = 178.5, cut to 0xB2, and blue adds 15 *
// 0.3 = 4.5, which gives 183 or 0xB7.
constexpr QRgb white = 0xFFFFFF, red = 0xFF0000, blue = 0x0000FF;
// 0x00000F at 0.3 over white.
constexpr QRgb veil = 0xB2B2B7;

// The probes sit close to the edges they check. The line is 4 thick around y = 20 and ends at y =
// 22, so y = 26 is white. The arrow's head starts at x = 160 with 12 on either side of the axis;
// at x = 162 that is 12 * 18 / 20 = 10.8, so 8 off the axis is red and 14 off is white. At x = 150
// there is just the shaft, about 5 to either side: 3 off is red, 8 off is white.
INSTANTIATE_TEST_SUITE_P(
    All, ReplayTool,
    testing::Values(
        ToolCase{
            "line", element(1, 1, {10, 20, 190, 20}), {{100, 20, red}, {100, 26, white}, {5, 20, white}}},
        ToolCase{"rectangle",
                 element(2, 2, {20, 30, 120, 90}, BLUE),
                 {{21, 31, blue}, {119, 89, blue}, {70, 60, blue}, {125, 60, white}, {70, 95, white}}},
        ToolCase{"rectangle drawn backwards",
                 element(2, 3, {120, 90, 20, 30}, BLUE),
                 {{21, 31, blue}, {119, 89, blue}, {125, 60, white}}},
        ToolCase{"ellipse",
                 element(5, 4, {0, 0, 200, 100}, BLUE),
                 {{100, 50, blue}, {5, 50, blue}, {3, 3, white}, {196, 96, white}, {100, 105, white}}},
        ToolCase{
            "free line", freeLine(), {{50, 80, red}, {100, 120, red}, {50, 90, white}, {10, 150, white}}},
        // Tail at (20, 100), tip at (180, 100): the head is 20 long and 24 wide, the shaft 10 wide
        // where it meets the head.
        ToolCase{"arrow",
                 element(8, 5, {20, 100, 180, 100}),
                 {{175, 100, red},
                  {162, 108, red},
                  {162, 114, white},
                  {150, 103, red},
                  {150, 108, white},
                  {185, 100, white}}},
        ToolCase{"arrow pointing down",
                 element(8, 6, {100, 20, 100, 180}),
                 {{100, 175, red}, {108, 162, red}, {114, 162, white}, {100, 185, white}}},
        // The veil: 0x00000F at 0.3 over white, everywhere but the frame.
        ToolCase{"spotlight",
                 element(9, -2, {50, 50, 150, 150}),
                 {{100, 100, white}, {52, 52, white}, {10, 10, veil}, {190, 100, veil}, {100, 160, veil}}}));

struct Layer : testing::Test {
    Layer() {
        layer.setSize(200, 200);
        layer.setpaintPage(42, 0);
    }
    // Lists the children from bottom to top, so a test can check both which elements exist and
    // which covers which.
    QStringList names() const {
        QStringList out;
        for (int i = 0; i < layer.numChildren(); ++i)
            out << layer.childAt(i)->name;
        return out;
    }
    PaintLayer layer;
};

TEST_F(Layer, KindsWithoutAToolAreSkippedAndTheRestStillDrawn) {
    QList<PaintVOPtr> page;
    for (int kind : {0, 4, 6, 7, 10})
        page << element(kind, 100 + kind, {0, 0, 50, 50});
    // Comes after the skipped kinds, to show that a record without a tool doesn't end the replay
    // of the page.
    page << element(2, 1, {0, 0, 50, 50});
    EXPECT_EQ(DrawTool::getOutBrush(6), nullptr);
    layer.paintPageChange(page);
    EXPECT_EQ(names(), QStringList({"1"}));
}

// The edit must find the object made by the add and empty its drawing first. Otherwise the red
// square would still show at (25, 25) next to the blue one.
TEST_F(Layer, RecordsOfOneIdLandOnOneDisplayObjectAndTheLastShows) {
    layer.paintPageChange({element(2, 7, {0, 0, 50, 50}), element(2, 7, {100, 100, 150, 150}, BLUE, 4, 3)});
    ASSERT_EQ(names(), QStringList({"7"}));
    const QImage image = render(layer);
    EXPECT_EQ(at(image, 25, 25), white) << "the add was redrawn from scratch";
    EXPECT_EQ(at(image, 125, 125), blue);
}

TEST_F(Layer, ADeleteRemovesItsElementAndADeleteForAnUnknownIdChangesNothing) {
    auto text = element(11, 9, {});
    text->text = QStringLiteral("Hi");
    layer.paintPageChange({element(1, 1, {0, 0, 50, 50}), element(16, -1, {}), text});
    ASSERT_EQ(names(), QStringList({"1", "-1", "9"}));
    // Kinds with different tools each get a delete for an id that isn't there. None may create an
    // object for it or remove another one.
    for (int kind : {1, 16, 11, 9})
        layer.editPaint(element(kind, 555, {}, RED, 4, 2));
    EXPECT_EQ(names(), QStringList({"1", "-1", "9"}));

    layer.editPaint(element(1, 1, {}, RED, 4, 2));
    layer.editPaint(element(16, -1, {}, RED, 4, 2));
    EXPECT_EQ(names(), QStringList({"9"}));
    // The delete of a text carries no text of its own: it still removes the element.
    layer.editPaint(element(11, 9, {}, RED, 4, 2));
    EXPECT_TRUE(names().isEmpty());
}

TEST_F(Layer, ATextWithoutTextIsNotDrawn) {
    layer.editPaint(element(11, 9, {}));
    EXPECT_TRUE(names().isEmpty());
}

TEST_F(Layer, ThePointerCarriesItsIconAboveItsPointAndComesToTheTop) {
    QImage green(20, 50, QImage::Format_ARGB32);
    green.fill(Qt::green);
    // The layer asks this function for the pointer's icon, so it is set before the first pointer
    // record is replayed.
    layer.getBtack = [green] { return green; };
    auto pointer = element(16, -1, {});
    pointer->x = 100;
    pointer->y = 120;
    // The pointer comes first here, so the rectangle lies over it until the pointer's next record
    // brings it to the top.
    layer.paintPageChange({pointer, element(2, 1, {0, 0, 200, 200}, BLUE)});
    EXPECT_EQ(names(), QStringList({"-1", "1"}));
    auto moved = element(16, -1, {});
    moved->x = 100;
    moved->y = 120;
    layer.editPaint(moved);
    EXPECT_EQ(names(), QStringList({"1", "-1"})) << "on top of every other element";
    const QImage image = render(layer, "pointer");
    // The icon spans (90, 70) to (110, 120): its bottom centre is the pointer's point.
    EXPECT_EQ(at(image, 100, 115), 0x00FF00u);
    EXPECT_EQ(at(image, 91, 71), 0x00FF00u);
    // These two points are just below and just above the icon, where the rectangle shows again.
    EXPECT_EQ(at(image, 100, 125), blue);
    EXPECT_EQ(at(image, 100, 65), blue);
}

// The pointers a view draws above the picture: the layer names them without a walk of its display
// list, and none that a delete, another kind's record on its id or a clear has taken away.
TEST_F(Layer, NamesThePointersItShowsAndNoneTakenAway) {
    const auto pointer = [](double id, double x) {
        auto vo = element(16, id, {});
        vo->x = x;
        return vo;
    };
    // Reads the layer's list anew on each call and writes an entry as id@x, which shows both the
    // order and whether the newest position is kept.
    const auto shown = [this] {
        QStringList out;
        for (const DisplayNodePtr& p : layer.pointers())
            out << QStringLiteral("%1@%2").arg(p->name).arg(p->x);
        return out;
    };
    layer.paintPageChange({pointer(-1, 10), element(2, 1, {0, 0, 50, 50}), pointer(-3, 20)});
    EXPECT_EQ(shown(), QStringList({"-1@10", "-3@20"}));
    layer.editPaint(pointer(-1, 30));
    EXPECT_EQ(shown(), QStringList({"-3@20", "-1@30"})) << "the one moved last is on top";
    layer.editPaint(element(16, -3, {}, RED, 4, 2));
    EXPECT_EQ(shown(), QStringList({"-1@30"})) << "deleted";
    // A rectangle on id -1 takes over the pointer's display object, so the list must drop it
    // although no delete came.
    layer.editPaint(element(2, -1, {0, 0, 10, 10}));
    EXPECT_TRUE(shown().isEmpty()) << "its id now shows a rectangle";
    layer.editPaint(pointer(-5, 40));
    layer.clearPaintSprite();
    EXPECT_TRUE(shown().isEmpty()) << "cleared";
    // The same id again after a clear: the pointer has to be listed as new, with nothing left over
    // from before.
    layer.editPaint(pointer(-5, 50));
    EXPECT_EQ(shown(), QStringList({"-5@50"}));
}

TEST_F(Layer, ASecondSpotlightRecordRedrawsTheSameVeilAroundTheNewFrame) {
    layer.editPaint(element(9, -2, {10, 10, 60, 60}));
    layer.editPaint(element(9, -2, {120, 120, 190, 190}, RED, 4, 3));
    EXPECT_EQ(names(), QStringList({"-2"}));
    const QImage image = render(layer);
    // (30, 30) was inside the first frame and must now be veiled, while (150, 150) is inside the
    // second and must be clear.
    EXPECT_NE(at(image, 30, 30), white);
    EXPECT_EQ(at(image, 150, 150), white);
}

// Text is drawn at the style's size on a document and at three times it on the whiteboard.
TEST(ReplayText, SizeIsTheThicknessOnADocumentAndThreeTimesItOnTheWhiteboard) {
    // Returns the size the label was given and the number of rows with dark pixels, so the setting
    // and its visible effect are checked apart.
    auto inkHeight = [](int fileId, const char* name) {
        PaintLayer layer;
        layer.setSize(400, 200);
        layer.setpaintPage(fileId, 0);
        auto text = element(11, 3, {}, 0x000000, 12);
        text->text = QStringLiteral("HH");
        text->x = 10;
        text->y = 10;
        layer.editPaint(text);
        auto label = std::dynamic_pointer_cast<PaintTextField>(
            layer.childAt(0)->getChildByName(QStringLiteral("text_label")));
        // An ASSERT would return without a value, which this lambda can't do. The test goes on,
        // and the size is given as 0 if there is no label.
        EXPECT_TRUE(label);
        const QImage image = render(layer, name);
        // With no dark pixel both stay at -1 and the height comes out as 1, which is outside
        // either range accepted below.
        int top = -1, bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    // Rows are visited from the top down, so the first dark one fixes the top and
                    // the last one seen is the bottom. The grey limit of 128 leaves out the faint
                    // edges of smoothed letters.
                    if (top < 0) top = y;
                    bottom = y;
                }
        return std::pair(label ? label->size() : 0.0, bottom - top + 1);
    };
    const auto [docSize, docInk] = inkHeight(42, "text-document");
    const auto [boardSize, boardInk] = inkHeight(FilePaintConstant::BLACKBOARD_FILE_ID, "text-whiteboard");
    EXPECT_EQ(docSize, 12);
    EXPECT_EQ(boardSize, 36);
    // Capital letters stand about 0.7 of the size tall.
    EXPECT_NEAR(docInk, 12 * 0.7, 3);
    // 36 * 0.7 is 25.2, so 22 to 29 rows pass; on the document 8.4 allows 6 to 11.
    EXPECT_NEAR(boardInk, 36 * 0.7, 4);
}

// The length is cut down to a whole number, not rounded: 3.9 gives 3. The angle is measured from
// the x axis, so 3 across and 4 along y give about 53.13 degrees.
TEST(ReplayArrow, LengthIsTheWholeDistanceAndTheAngleInDegrees) {
    EXPECT_EQ(DrawOutArrow::juli(0, 0, 3, 4), 5);
    EXPECT_EQ(DrawOutArrow::juli(0, 0, 3.9, 0), 3);
    EXPECT_NEAR(DrawOutArrow::jiaodu(0, 0, 3, 4), 53.13, 0.01);
    // A short arrow shows only its head: from (0, 0) to (10, 0) a triangle 20 long.
    PaintLayer layer;
    layer.setSize(100, 100);
    auto arrow = element(8, 1, {10, 50, 20, 50});
    layer.editPaint(arrow);
    const QImage image = render(layer);
    // The arrow is 10 long but its head is 20, so the head starts at the tail, x = 10, and reaches
    // x = 30, past the end point at 20. At x = 12 it is still 10.8 to either side of y = 50, which
    // covers y = 59.
    EXPECT_EQ(at(image, 27, 50), red);
    EXPECT_EQ(at(image, 32, 50), white);
    EXPECT_EQ(at(image, 12, 59), red) << "the head's base is 24 wide";
}

TEST(ReplayClear, ClearingGivesTheRecordsOfTheRemovedElementsInOrder) {
    PaintLayer layer;
    layer.setSize(100, 100);
    auto a = element(1, 1, {0, 0, 10, 10});
    auto b = element(2, 2, {0, 0, 10, 10});
    layer.paintPageChange({a, b});
    // Compares shared pointers: the layer gives back the same record objects it was handed, not
    // copies with equal fields.
    EXPECT_EQ(layer.clearPaintSprite(), QList<PaintVOPtr>({a, b}));
    EXPECT_EQ(layer.numChildren(), 0);
}

TEST(PaintSpriteHighlight, GrowsToItsSmallestSizeAroundTheCentreAndTenMore) {
    PaintLayer layer;
    layer.setSize(200, 200);
    layer.editPaint(element(2, 1, {100, 100, 110, 110}));
    auto sprite = std::dynamic_pointer_cast<PaintSprite>(layer.childAt(0));
    ASSERT_TRUE(sprite);
    sprite->drawBg();
    EXPECT_EQ(sprite->rectangle(), QRectF(100, 100, 10, 10));
    // The rectangle is 10 by 10 around (105, 105). The highlight is 80 by 80 around the same
    // centre, so it starts at 105 - 40 = 65.
    EXPECT_EQ(sprite->ownGraphics().bounds(), QRectF(65, 65, 80, 80));
    // A replay of the same element forgets the measured rectangle.
    layer.editPaint(element(2, 1, {100, 100, 110, 110}, RED, 4, 3));
    // The edit redraws the same sprite, so the pointer taken above is still the one on the layer.
    // Its old measurements no longer fit the new drawing and have to be gone.
    EXPECT_TRUE(sprite->rectangle().isNull());
}

} // namespace

namespace {

// What a view that keeps the layer's picture is told to draw after a sequence of records.
struct DamageCase {
    const char* name;
    QList<PaintVOPtr> drawn;  // replayed, then the view draws
    QList<PaintVOPtr> replay; // replayed after that
    bool whole;
    QStringList added;
    bool pointers;
    friend void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }
};

PaintVOPtr pointerAt(double x) {
    auto vo = element(16, -1, {});
    vo->x = x;
    return vo;
}

class LayerDamage : public testing::TestWithParam<DamageCase> {};

TEST_P(LayerDamage, NamesOnlyTheElementsAddedOnTopUnlessADrawnOneChanged) {
    const DamageCase& c = GetParam();
    PaintLayer layer;
    layer.setSize(200, 200);
    layer.paintPageChange(c.drawn);
    // Takes away the damage from the resize and the first records, as if the view had just drawn.
    // What is reported next comes from the replay alone.
    layer.takeDamage();
    layer.paintPageChange(c.replay);
    const PaintLayer::Damage damage = layer.takeDamage();
    EXPECT_EQ(damage.whole, c.whole) << c.name;
    QStringList added;
    for (const DisplayNodePtr& n : damage.added)
        added << n->name;
    EXPECT_EQ(added, c.added) << c.name;
    EXPECT_EQ(damage.pointers, c.pointers) << c.name;
    // Taking the damage also resets it, so a second call with nothing in between reports nothing.
    const PaintLayer::Damage again = layer.takeDamage();
    EXPECT_FALSE(again.whole || !again.added.empty() || again.pointers) << c.name << ": taken once";
}

// What counts is whether the view has already drawn the element. Id 4, added and edited since the
// last take, is simply listed once as added, and if it is deleted instead it leaves no trace. The
// same edit on an element already in the picture forces a full repaint, and in these rows that
// also sets pointers. A pointer move sets pointers alone. The records of the last row create
// nothing: a kind without a tool, a delete of an unknown id and a text without text.
INSTANTIATE_TEST_SUITE_P(
    All, LayerDamage,
    testing::Values(DamageCase{"new elements on top, in order",
                               {element(1, 1, {0, 0, 9, 9})},
                               {element(2, 2, {0, 0, 9, 9}), element(5, 3, {0, 0, 9, 9})},
                               false,
                               {"2", "3"},
                               false},
                    DamageCase{"an edit of a drawn element",
                               {element(1, 1, {0, 0, 9, 9})},
                               {element(1, 1, {0, 0, 20, 20}, RED, 4, 3)},
                               true,
                               {},
                               true},
                    DamageCase{"a delete of a drawn element",
                               {element(1, 1, {0, 0, 9, 9}), element(1, 2, {0, 0, 9, 9})},
                               {element(1, 1, {}, RED, 4, 2)},
                               true,
                               {},
                               true},
                    DamageCase{"an element added and edited before the view drew",
                               {},
                               {element(1, 4, {0, 0, 9, 9}), element(1, 4, {0, 0, 30, 30}, RED, 4, 3)},
                               false,
                               {"4"},
                               false},
                    DamageCase{"an element added and deleted before the view drew",
                               {element(1, 1, {0, 0, 9, 9})},
                               {element(1, 4, {0, 0, 9, 9}), element(1, 4, {}, RED, 4, 2)},
                               false,
                               {},
                               false},
                    DamageCase{"a pointer move over drawn elements",
                               {element(1, 1, {0, 0, 9, 9}), pointerAt(5)},
                               {pointerAt(50)},
                               false,
                               {},
                               true},
                    DamageCase{
                        "records that change nothing",
                        {element(1, 1, {0, 0, 9, 9})},
                        {element(6, 8, {0, 0, 9, 9}), element(1, 77, {}, RED, 4, 2), element(11, 9, {})},
                        false,
                        {},
                        false}));

TEST(LayerDamageAll, AClearOrAResizeRepaintsTheWholePicture) {
    PaintLayer layer;
    layer.paintPageChange({element(1, 1, {0, 0, 9, 9})});
    layer.takeDamage();
    layer.clearPaintSprite();
    // This call also resets the damage, so the repaint reported after the resize can't be left
    // over from the clear.
    EXPECT_TRUE(layer.takeDamage().whole);
    layer.setSize(300, 300);
    EXPECT_TRUE(layer.takeDamage().whole);
}

// The layer finds an element's display object by its id through an index beside the display list;
// the index follows adds, renames, removals and clears, and keeps the first-in-order answer when two
// children share a name.
TEST(DisplayListIndex, FindsChildrenByNameThroughAddsRenamesAndRemovals) {
    // In this test a name is assigned directly just before the child is added; a child already in
    // the list is renamed through setName, which lets the index follow.
    DisplayNode root;
    auto a = std::make_shared<DisplayNode>();
    auto b = std::make_shared<DisplayNode>();
    auto c = std::make_shared<DisplayNode>();
    a->name = QStringLiteral("7");
    root.addChild(a);
    root.addChild(b);
    EXPECT_EQ(root.getChildByName(QStringLiteral("7")), a);
    b->setName(QStringLiteral("8"));
    EXPECT_EQ(root.getChildByName(QStringLiteral("8")), b);
    a->setName(QStringLiteral("9"));
    EXPECT_EQ(root.getChildByName(QStringLiteral("7")), nullptr);
    EXPECT_EQ(root.getChildByName(QStringLiteral("9")), a);

    c->name = QStringLiteral("9");
    root.addChild(c); // shares a's name: a, the first in order, is the answer
    EXPECT_EQ(root.getChildByName(QStringLiteral("9")), a);
    // Moving c to the front changes the answer although no name changed, so the index has to
    // follow the order as well.
    root.setChildIndex(c, 0);
    EXPECT_EQ(root.getChildByName(QStringLiteral("9")), c);
    // With c gone, a must be found again under the name they shared; removing one child can't
    // simply drop the name.
    root.removeChild(c);
    EXPECT_EQ(root.getChildByName(QStringLiteral("9")), a);
    root.removeChild(a);
    EXPECT_EQ(root.getChildByName(QStringLiteral("9")), nullptr);

    // A child that moves to another parent leaves the old one's index.
    DisplayNode other;
    // There is no removeChild call first: adding b to the second parent is enough to take it out
    // of root.
    other.addChild(b);
    EXPECT_EQ(root.getChildByName(QStringLiteral("8")), nullptr);
    EXPECT_EQ(other.getChildByName(QStringLiteral("8")), b);
    EXPECT_EQ(other.removeChildren().size(), 1u);
    EXPECT_EQ(other.getChildByName(QStringLiteral("8")), nullptr);
    // Removed children stay alive through the test's own pointers, so their link to the old parent
    // has to be cleared.
    EXPECT_EQ(b->parent(), nullptr);
}

} // namespace
