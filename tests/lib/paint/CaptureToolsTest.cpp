/*
 * Plays mouse gestures on a CaptureLayer and checks what the drawing tools report and leave on it.
 * A tool is made by number, given a pen and attached to the layer; presses, moves and releases
 * then reach it through the layer, and it answers with paint events that the fixture copies into a
 * list in order of arrival. Ids come from the clock, so the fixture fixes the time before a tool
 * is used and removes that clock afterwards. The id and geometry helpers are also called directly,
 * without a layer.
 */
#include "lib/events/PaintEvent.h"
#include "lib/paint/BaseDrawIn.h"
#include "lib/paint/CaptureLayer.h"
#include "lib/paint/DrawInArrow.h"
#include "lib/paint/DrawInBrushes.h"
#include "lib/paint/DrawInDashedRect.h"
#include "lib/paint/DrawInText.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>

using namespace vexa::lib;

namespace {

// elementId counts milliseconds from this moment, so it gives 0 here and 123456 at aMoment, the id
// that most gestures below expect.
constexpr qint64 origin = 1432620000000LL;
constexpr qint64 aMoment = origin + 123456; // the clock every gesture reads

// The record is held by value, so what a tool does to its own record later can't change an earlier
// report.
struct Reported {
    QString type;
    PaintVO record;
};

class Capture : public testing::Test {
protected:
    void SetUp() override {
        // The clock is set on the class, not on one tool, so it applies to tools made later in the
        // test as well.
        BaseDrawIn::setClock([] { return aMoment; });
        for (const QString& type : {PaintEvent::DRAWCOMPLETE, PaintEvent::DASHEDRECT_DELETE})
            layer.events().addEventListener(type, [this](const vexa::fw::Event& e) {
                // The cast is unchecked and relies on both of these types being sent as
                // PaintEvent.
                const auto& event = static_cast<const PaintEvent&>(e);
                reported.append({event.type(), *event.data.value<PaintVOPtr>()});
            });
    }
    // An empty function takes the fixed clock away. It is shared by the class, so it would
    // otherwise stay in place for tests that run after this one.
    void TearDown() override { BaseDrawIn::setClock({}); }

    // The caller owns the tool and must keep it alive while the gesture is played. The number has
    // to be one that has a tool, because the result is used at once and getInBrush gives null for
    // some numbers, such as 4.
    std::unique_ptr<IDrawLineInput> tool(int number) {
        auto made = DrawInBrushes::getInBrush(number);
        auto pen = std::make_shared<PaintStyleVO>();
        pen->color = 0xFF0000;
        pen->thickness = 4;
        pen->alpha = 0.5;
        made->setStyleVo(pen);
        // The size is the edge that the gestures test: x 401 and y 301 are just outside, and so is
        // a negative x.
        made->setStage(&layer, 400, 300);
        return made;
    }

    CaptureLayer layer;
    QList<Reported> reported;
};

// One gesture per kind: press, moves, release (or leaving the layer), and the record it reports.
struct GestureCase {
    const char* name;
    int tool;
    // Runs after the tool is attached, on the fixture's own layer.
    std::function<void(CaptureLayer&)> gesture;
    int id;
    // Compared after the record's coordinates are cut to whole numbers, so a start of 10.5 is
    // written as 10 here. The size isn't cut and must match as it stands.
    QPoint start, end;
    QSizeF size;
    // Points laid flat as x, y, x, y; empty for the kinds that don't keep their path.
    QList<double> track;
    friend void PrintTo(const GestureCase& c, std::ostream* os) { *os << c.name; }
};

class Gestures : public Capture, public testing::WithParamInterface<GestureCase> {};

// However many moves a gesture has, it must end in exactly one report. The count is asserted first
// because the record is then read by index.
TEST_P(Gestures, ReportOneAddWithTheKindsRecord) {
    const GestureCase& c = GetParam();
    auto drawing = tool(c.tool);
    c.gesture(layer);
    ASSERT_EQ(reported.size(), 1);
    const PaintVO& r = reported[0].record;
    EXPECT_EQ(reported[0].type, PaintEvent::DRAWCOMPLETE);
    EXPECT_EQ(r.cmdType, 1);
    EXPECT_EQ(r.paintId, c.id);
    EXPECT_EQ(r.paintObjectType, c.tool);
    EXPECT_EQ(QPoint(int(r.startX), int(r.startY)), c.start);
    EXPECT_EQ(QPoint(int(r.endX), int(r.endY)), c.end);
    EXPECT_EQ(QSizeF(r.width, r.height), c.size);
    EXPECT_EQ(r.track, c.track);
    EXPECT_EQ(r.style.color, 0xFF0000u) << "a copy of the pen";
    // The tool still gives the finished record after it has been reported.
    EXPECT_EQ(drawing->getData().paintId, c.id);
    ASSERT_FALSE(layer.elements().isEmpty());
    EXPECT_EQ(layer.elements().last().name, QString::number(c.id)) << "the drawn object is named by its id";
}

INSTANTIATE_TEST_SUITE_P(All, Gestures,
                         testing::Values(GestureCase{"line",
                                                     1,
                                                     [](CaptureLayer& l) {
                                                         // The ends lose their fractions before the size is
                                                         // taken: 100 - 10 = 90 and 80 - 20 = 60. Taken from
                                                         // the raw points, the width would be 90.2.
                                                         l.press({10.7, 20.2});
                                                         l.move({50, 60});
                                                         l.release({100.9, 80.5});
                                                     },
                                                     123456,
                                                     {10, 20},
                                                     {100, 80},
                                                     {90, 60},
                                                     {}},
                                         GestureCase{"line_leaving_the_layer_ends_there",
                                                     1,
                                                     [](CaptureLayer& l) {
                                                         l.press({10, 20});
                                                         // 401 is past the width of 400, so the line ends at
                                                         // this point with a size of 391 by 30. The later
                                                         // release must neither move the end nor report
                                                         // again.
                                                         l.move({401, 50});
                                                         l.release({200, 200}); // already ended
                                                     },
                                                     123456,
                                                     {10, 20},
                                                     {401, 50},
                                                     {391, 30},
                                                     {}},
                                         GestureCase{"rectangle_drawn_backwards",
                                                     2,
                                                     [](CaptureLayer& l) {
                                                         // Start and end stay as they were drawn, with the
                                                         // end up and to the left, but the size is absolute:
                                                         // |40 - 100| = 60 and |70 - 100| = 30.
                                                         l.press({100, 100});
                                                         l.release({40, 70});
                                                     },
                                                     123456,
                                                     {100, 100},
                                                     {40, 70},
                                                     {60, 30},
                                                     {}},
                                         GestureCase{"zero_size_ellipse",
                                                     5,
                                                     [](CaptureLayer& l) {
                                                         // A click without a drag still reports a record,
                                                         // with a size of 0 by 0.
                                                         l.press({30, 30});
                                                         l.release({30, 30});
                                                     },
                                                     123456,
                                                     {30, 30},
                                                     {30, 30},
                                                     {0, 0},
                                                     {}},
                                         GestureCase{"free_line_dragged_out_of_the_layer",
                                                     3,
                                                     [](CaptureLayer& l) {
                                                         // The point outside becomes the end but joins
                                                         // neither the track nor the size. The size covers
                                                         // the three kept points, 30 - 10.5 = 19.5 wide and
                                                         // 40 - 10 = 30 high, so the fraction is kept here,
                                                         // unlike for the line.
                                                         l.press({10.5, 10});
                                                         l.move({20, 15});
                                                         l.move({30, 40});
                                                         l.move({30, 301}); // out: ends here
                                                         l.move({40, 50});
                                                     },
                                                     123456,
                                                     {10, 10},
                                                     {30, 301},
                                                     {19.5, 30},
                                                     {10.5, 10, 20, 15, 30, 40}},
                                         GestureCase{"free_line_ended_by_a_move_off_the_layer",
                                                     3,
                                                     [](CaptureLayer& l) {
                                                         l.press({10, 10});
                                                         l.move({20, 20});
                                                         // This move comes from the stage, not the layer, as
                                                         // when the mouse is already outside. It must end the
                                                         // line just the same, at x -5, without adding to the
                                                         // track.
                                                         l.stageMove({-5, 20});
                                                     },
                                                     123456,
                                                     {10, 10},
                                                     {-5, 20},
                                                     {10, 10},
                                                     {10, 10, 20, 20}},
                                         GestureCase{"arrow",
                                                     8,
                                                     [](CaptureLayer& l) {
                                                         l.press({0, 0});
                                                         l.move({30, 40});
                                                         l.release({30, 40});
                                                     },
                                                     123456,
                                                     {0, 0},
                                                     {30, 40},
                                                     {30, 40},
                                                     {}},
                                         GestureCase{"pointer",
                                                     16,
                                                     [](CaptureLayer& l) {
                                                         // The pointer leaves its start at 0, 0, so the size
                                                         // is simply the release point, 55 by 65. Its id is
                                                         // the fixed -1 and not one from the clock.
                                                         l.press({50, 60});
                                                         l.release({55, 65});
                                                     },
                                                     -1,
                                                     {0, 0},
                                                     {55, 65},
                                                     {55, 65},
                                                     {}}),
                         [](const testing::TestParamInfo<GestureCase>& info) {
                             // GoogleTest makes this part of the test's name, which is why the
                             // case names use underscores instead of spaces and must differ from
                             // each other.
                             return std::string(info.param.name);
                         });

// Element ids are the milliseconds since origin, kept in a signed 32-bit number. At 0x80000000
// they turn to the lowest int, and 0x100000005 comes round to 5, so ids repeat after 2^32
// milliseconds. Text ids are whole seconds of the plain clock instead: 1700000000999 gives
// 1700000000.
TEST(CaptureIds, CountFromTheEpochOfTheDrawingsAndWrapTo32Bits) {
    EXPECT_EQ(BaseDrawIn::elementId(origin), 0);
    EXPECT_EQ(BaseDrawIn::elementId(origin + 1), 1);
    EXPECT_EQ(BaseDrawIn::elementId(origin - 1), -1);
    EXPECT_EQ(BaseDrawIn::elementId(origin + 0x80000000LL), std::numeric_limits<int>::min());
    EXPECT_EQ(BaseDrawIn::elementId(origin + 0x100000005LL), 5);
    EXPECT_EQ(BaseDrawIn::textId(1700000000999LL), 1700000000);
}

TEST_F(Capture, TwoPointerGesturesReportTwoAddsWithIdMinusOneAndOnePointerAtTheLastPress) {
    auto pointer = tool(16);
    layer.press({10, 10});
    layer.release({10, 10});
    layer.press({70, 80});
    layer.release({71, 81});
    ASSERT_EQ(reported.size(), 2);
    EXPECT_EQ(reported[0].record.paintId, -1);
    EXPECT_EQ(reported[1].record.paintId, -1);
    // The position is that of the press, 70, 80, not of the release at 71, 81.
    EXPECT_EQ(QPointF(reported[1].record.x, reported[1].record.y), QPointF(70, 80));
    // Both gestures use the name "-1", and the second must not leave the first pointer behind it.
    EXPECT_EQ(layer.elements().size(), 1);
    EXPECT_EQ(layer.elements()[0].name, QStringLiteral("-1"));
}

// The frame has two states. While one is showing, the next press only takes it away and reports
// the deletion; the press after that draws again. The id is the fixed -2, which is also the name
// the frame has on the layer.
TEST_F(Capture, TheSpotlightFrameGoesAwayAtTheNextPressAnywhereAndTheOneAfterStartsAgain) {
    auto spotlight = tool(9);
    layer.press({20, 20});
    layer.move({120, 90});
    layer.release({120, 90});
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(reported[0].record.paintId, -2);
    EXPECT_EQ(reported[0].record.cmdType, 1);
    ASSERT_NE(layer.child(QStringLiteral("-2")), nullptr);

    layer.stagePress({900, 900}); // outside the layer
    ASSERT_EQ(reported.size(), 2);
    EXPECT_EQ(reported[1].type, PaintEvent::DASHEDRECT_DELETE);
    EXPECT_EQ(reported[1].record.paintId, -2);
    EXPECT_EQ(layer.child(QStringLiteral("-2")), nullptr);
    // This release belongs to the press that removed the frame, so there is no drag for it to
    // finish.
    layer.release({50, 50});
    EXPECT_EQ(reported.size(), 2) << "the taking away starts no frame";

    layer.press({5, 5});
    layer.release({60, 70});
    ASSERT_EQ(reported.size(), 3);
    EXPECT_EQ(reported[2].type, PaintEvent::DRAWCOMPLETE);
    EXPECT_EQ(QPoint(int(reported[2].record.endX), int(reported[2].record.endY)), QPoint(60, 70));

    // A press on the layer must give one deletion, as the one outside did: the count goes from 3
    // to 4 and no further.
    layer.press({30, 30}); // on the layer this time
    ASSERT_EQ(reported.size(), 4);
    EXPECT_EQ(reported[3].type, PaintEvent::DASHEDRECT_DELETE);
}

TEST(CaptureDashes, FollowTheDashAndGapAlongTheLine) {
    const auto dashes = DrawInDashedRect::drawBrokenLine({0, 0}, {22, 0});
    // limit 17: pen down 0-5, gap to 10, down 10-15, gap to 20 (then 20 > 17 stops).
    ASSERT_EQ(dashes.size(), 2);
    EXPECT_EQ(dashes[0], QLineF(0, 0, 5, 0));
    EXPECT_EQ(dashes[1], QLineF(10, 0, 15, 0));
    // With a dash of 0 the line comes back whole as one piece, whatever the gap.
    EXPECT_EQ(DrawInDashedRect::drawBrokenLine({0, 0}, {0, 30}, 0, 5), QList<QLineF>{QLineF(0, 0, 0, 30)});
    // The distance is 6.5, since 3.9² + 5.2² = 42.25, and it is given as the whole number 6.
    EXPECT_EQ(DrawInArrow::juli({0, 0}, {3.9, 5.2}), 6);
    // Angles are in degrees and y counts as in screen coordinates, so straight down is 90 and
    // straight left is 180.
    EXPECT_DOUBLE_EQ(DrawInArrow::jiaodu({0, 0}, {0, 10}), 90);
    EXPECT_DOUBLE_EQ(DrawInArrow::jiaodu({0, 0}, {-10, 0}), 180);
}

// A text isn't done at the release, since the typing comes after it. The press elsewhere on the
// stage ends the editing and sends the report.
TEST_F(Capture, ANewTextIsReportedWithItsSecondsIdWhenItsEditingCompletes) {
    auto made = tool(11);
    // The cast holds because tool 11 is the text tool; made still owns it, so this pointer is good
    // only as long as made is.
    auto* text = static_cast<DrawInText*>(made.get());
    layer.press({40, 50});
    layer.release({40, 50});
    EXPECT_TRUE(reported.isEmpty()) << "the release does nothing";
    text->setText(QStringLiteral("你好"));
    layer.stagePress({1000, 1000});
    ASSERT_EQ(reported.size(), 1);
    // aMoment in whole seconds: 1432620123456 becomes 1432620123.
    EXPECT_EQ(reported[0].record.paintId, BaseDrawIn::textId(aMoment));
    EXPECT_EQ(reported[0].record.text, QStringLiteral("你好"));
    EXPECT_EQ(QPointF(reported[0].record.x, reported[0].record.y), QPointF(40, 50));
    // The pen is 4 thick, so the size is 3 * 4 = 12 here and the plain 4 once the tool is set to
    // draw on a document.
    EXPECT_EQ(text->fontSize(), 12) << "three times the pen on the whiteboard";
    made->setIsDoc(true);
    EXPECT_EQ(text->fontSize(), 4);
}

TEST_F(Capture, AnEditedTextKeepsItsIdAndAnEmptiedOneIsTakenOffUnreported) {
    auto made = tool(11);
    auto* text = static_cast<DrawInText*>(made.get());
    layer.press({40, 50});
    text->setText(QStringLiteral("first"));
    made->completeHandler();
    ASSERT_EQ(reported.size(), 1);
    const int id = int(reported[0].record.paintId);
    // The next press, at 42, 52, has to land on this text, so it must have some width.
    ASSERT_GT(reported[0].record.width, 0);

    // A minute passes, so a newly made text would get an id 60 higher. Finding the old id below
    // shows that it was kept and not just worked out again from the same time.
    BaseDrawIn::setClock([] { return aMoment + 60000; });
    layer.press({42, 52}); // on the text
    // Pressing on a finished text loads its words back into the tool for editing.
    EXPECT_EQ(text->text(), QStringLiteral("first"));
    text->setText(QStringLiteral("second"));
    made->completeHandler();
    ASSERT_EQ(reported.size(), 2);
    EXPECT_EQ(reported[1].record.paintId, id);
    // An edit is reported with the same command as a new text, so the unchanged id is what ties it
    // to the earlier one.
    EXPECT_EQ(reported[1].record.cmdType, 1);
    EXPECT_EQ(reported[1].record.text, QStringLiteral("second"));

    // Emptying the text takes the object off the layer, but no third report is sent, so a listener
    // to these events isn't told that it has gone.
    layer.press({42, 52});
    text->setText(QString());
    made->completeHandler();
    EXPECT_EQ(reported.size(), 2);
    EXPECT_TRUE(layer.elements().isEmpty());
}

// The tool still exists here, held by drawing, so the silence comes from remove() and not from its
// destruction.
TEST_F(Capture, ARemovedToolHearsNothing) {
    auto drawing = tool(2);
    drawing->remove();
    layer.press({1, 1});
    layer.release({5, 5});
    EXPECT_TRUE(reported.isEmpty());
    EXPECT_EQ(DrawInBrushes::getInBrush(4), nullptr);
}

} // namespace
