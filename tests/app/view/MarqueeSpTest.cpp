/*
 * Runs the notice ticker on a clock that moves when a test says so, with text widths set by a
 * fixed rule, so that positions can be checked to the pixel. Notices go in through setData, wait
 * in a queue, and scroll as entries once there is room at the right edge; when none is left, the
 * ticker stops and shows the head count. The frames helper advances the clock and then calls sync,
 * and positions mean something only after that pair. A last test checks the markup of a single
 * entry.
 */
#include "app/view/MarqueeSp.h"
#include "app/view/MarqueeItem.h"
#include "platform/ManualTimerService.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace vexa;

namespace {

// Sets the three fields the ticker works with: the user id tells participants apart, the name and
// the message form the text.
lib::MessageVO notice(int userId, const QString& name, const QString& msg) {
    lib::MessageVO vo;
    vo.userId = userId;
    vo.userName = name;
    vo.msg = msg;
    return vo;
}

// A ticker 700 px wide whose texts are 10 px a character, on a clock moved by hand.
class Ticker : public testing::Test {
protected:
    // The clock and the measure are handed over before initUI and before any notice arrives, so no
    // real timer or font takes part.
    void SetUp() override {
        sp.setTimers(&clock);
        sp.setMeasure([](const QString& text) { return qreal(text.size() * 10); });
        sp.setSize(700, 30);
        sp.initUI();
        sp.setCountText(QStringLiteral("当前的人数:"));
    }
    // Moves the clock to the time of the n-th next display frame and brings the ticker there.
    void frames(int n) {
        // Counts frames from the start and rounds their time up, so rounding errors do not add up.
        // At 60 frames a second, frame 1 falls at (1000 + 59) / 60 = 17 ms and frame 3 at 50 ms,
        // not 51.
        shown += n;
        const qint64 due = (shown * 1000 + app::MarqueeSp::FRAME_RATE - 1) / app::MarqueeSp::FRAME_RATE;
        clock.advance(due - clock.getTimer());
        sp.sync();
    }
    // Returns a pointer into the ticker's own entries, so a test sees x change as frames pass. It
    // is null when no entry has the text.
    const app::MarqueeItem* entryWith(const QString& part) const {
        for (const app::MarqueeItem& e : sp.entries())
            if (e.text().contains(part)) return &e;
        return nullptr;
    }

    platform::ManualTimerService clock;
    app::MarqueeSp sp;
    qint64 shown = 0;
};

TEST_F(Ticker, TheFirstNoticeStartsFiftyPixelsInsideTheRightEdgeAndMovesAPixelAFrame) {
    sp.setData(notice(7, QStringLiteral("Ann"), QStringLiteral("前来报到~！")));
    EXPECT_TRUE(sp.started());
    frames(1);
    const app::MarqueeItem* e = entryWith(QStringLiteral("Ann"));
    ASSERT_NE(e, nullptr);
    // 700 wide less 50 gives 650. The first frame places the entry there, and the three after it
    // move it to 647.
    EXPECT_EQ(e->x, 650);
    EXPECT_EQ(e->width, 100); // "Ann 前来报到~！"
    frames(3);
    EXPECT_EQ(e->x, 647);
}

TEST_F(Ticker, ASecondParticipantWaitsUntilTheFirstHasComeFarEnoughIn) {
    sp.setData(notice(7, QStringLiteral("Ann"), QStringLiteral("hi")));
    sp.setData(notice(8, QStringLiteral("Bob"), QStringLiteral("hi")));
    frames(1);
    ASSERT_NE(entryWith(QStringLiteral("Ann")), nullptr);
    EXPECT_EQ(entryWith(QStringLiteral("Bob")), nullptr);
    // Ann's right end (650 + 60) must come more than 60 px inside the right edge: 710 - f + 60 < 700.
    frames(70);
    // After 70 more frames the sum is exactly 700, which is not yet below the edge; the 71st makes
    // it 699 and lets Bob in.
    EXPECT_EQ(entryWith(QStringLiteral("Bob")), nullptr);
    frames(1);
    const app::MarqueeItem* bob = entryWith(QStringLiteral("Bob"));
    ASSERT_NE(bob, nullptr);
    EXPECT_EQ(bob->x, 650);
    EXPECT_TRUE(sp.queue().isEmpty());
}

TEST_F(Ticker, OneParticipantHasOneNoticeAtATime) {
    sp.setData(notice(7, QStringLiteral("Ann"), QStringLiteral("first")));
    sp.setData(notice(9, QStringLiteral("Cy"), QStringLiteral("waiting")));
    sp.setData(notice(9, QStringLiteral("Cy"), QStringLiteral("掉线了:(")));
    // No frame has passed, so Ann is still waiting too: one notice for user 7 and one for user 9.
    ASSERT_EQ(sp.queue().size(), 3 - 1);
    EXPECT_EQ(sp.queue().last().msg, QStringLiteral("掉线了:("))
        << "the newer notice replaces the waiting one";

    frames(1);
    ASSERT_NE(entryWith(QStringLiteral("first")), nullptr);
    sp.setData(notice(7, QStringLiteral("Ann"), QStringLiteral("second")));
    EXPECT_EQ(entryWith(QStringLiteral("first")), nullptr) << "the scrolling one vanishes at once";
}

TEST_F(Ticker, WhenTheLastNoticeHasGoneTheHeadCountSlidesIntoTheBandAndTheTickStops) {
    EXPECT_EQ(sp.labelY(), app::MarqueeSp::LABEL_OUT) << "below the band at creation";
    sp.setData(notice(7, QStringLiteral("Ann"), QStringLiteral("hi")));
    frames(1);
    sp.updataUserNum(23);
    int guard = 0;
    // The guard ends the loop if the ticker never stops, and the ASSERT after it then reports
    // that.
    while (sp.started() && guard++ < 2000)
        frames(1);
    ASSERT_FALSE(sp.started());
    EXPECT_EQ(sp.labelText(), QStringLiteral("当前的人数:23"));
    EXPECT_EQ(sp.labelY(), app::MarqueeSp::LABEL_IN);
    EXPECT_EQ(clock.pendingCount(), 0) << "nothing wakes while nothing scrolls";
}

TEST_F(Ticker, AfterTheStripWidensNewNoticesStartInsideTheNewRightEdge) {
    sp.setSize(1200, 30);
    sp.setData(notice(7, QStringLiteral("Ann"), QStringLiteral("hi")));
    frames(1);
    // 1200 less 50: the start follows the current width, not the 700 from setup.
    EXPECT_EQ(entryWith(QStringLiteral("Ann"))->x, 1150);
}

TEST_F(Ticker, AWaveOfArrivalsKeepsTheNewestTwentyWaitingAndSaysOnceHowManyWentUnshown) {
    test::LogCapture log;
    for (int user = 1; user <= 1000; ++user)
        sp.setData(notice(user, QStringLiteral("u%1").arg(user), QStringLiteral("hi")));
    ASSERT_EQ(sp.queue().size(), app::MarqueeSp::BACKLOG);
    // No frame runs during the wave, so nothing leaves by scrolling: users 1 to 980 are dropped,
    // and 981 to 1000 make up the twenty.
    EXPECT_EQ(sp.queue().first().userId, 981);
    EXPECT_EQ(sp.queue().last().userId, 1000);
    frames(1);
    // The angle brackets come from the markup around the name, so the match covers the whole name.
    EXPECT_NE(entryWith(QStringLiteral(">u981<")), nullptr) << "the oldest kept notice scrolls first";
    int said = 0;
    for (const QString& line : log.lines)
        said += line.contains(QStringLiteral("dropped 980"));
    EXPECT_EQ(said, 1);
    // Every kept notice scrolls through, in a few minutes rather than an hour.
    int guard = 0;
    while (sp.started() && guard++ < 60 * 60 * 5)
        frames(1);
    EXPECT_FALSE(sp.started());
    EXPECT_LT(shown, 60 * 60 * 3);
}

// The lane slides; the ticker itself only wakes when an entry may take a notice or retire, and an
// entry keeps its place on the lane in between.
TEST_F(Ticker, BetweenItsWakesAnEntryKeepsItsPlaceOnTheLaneAndTheTickerSleeps) {
    int changes = 0;
    sp.setOnChange([&] { ++changes; });
    sp.setData(notice(7, QStringLiteral("Ann"), QStringLiteral("hi")));
    frames(1);
    const app::MarqueeItem* ann = entryWith(QStringLiteral("Ann"));
    ASSERT_NE(ann, nullptr);
    // The distance from the first entry is the row number that laneX expects.
    const int row = int(ann - sp.entries().data());
    const qreal onLane = sp.laneX(row);
    // Cleared here so that the changes from placing the entry do not count.
    changes = 0;
    for (int i = 0; i < 300; ++i) {
        frames(1);
        ASSERT_EQ(sp.laneX(row), onLane) << "frame " << i;
        // The entry's x falls by one a frame while the lane's offset grows by one, so their sum
        // stays put.
        ASSERT_EQ(ann->x + sp.laneOffset(), onLane);
    }
    EXPECT_EQ(ann->x, 650 - 300);
    EXPECT_LE(changes, 3) << "the look hears of the few re-placings, not of every frame";
    EXPECT_EQ(clock.pendingCount(), 1) << "one wake-up set, no frame tick";
}

TEST(MarqueeItem, NamesAndTextsGoIntoTheMarkupAsPlainText) {
    app::MarqueeItem item;
    // Name and message both carry markup of their own, which must come out escaped, while the font
    // tags added by the item stay real tags.
    item.setData(notice(7, QStringLiteral("<b>Ann</b> & \"co\""), QStringLiteral("<img src=x>")));
    EXPECT_FALSE(item.text().contains(QStringLiteral("<b>")));
    EXPECT_FALSE(item.text().contains(QStringLiteral("<img")));
    EXPECT_TRUE(item.text().contains(QStringLiteral("&lt;b&gt;Ann&lt;/b&gt; &amp;")));
    EXPECT_TRUE(item.text().startsWith(QStringLiteral("<font color=\"#fa9c07\">")));
    EXPECT_TRUE(item.text().contains(QStringLiteral("<font color=\"#333333\">&lt;img src=x&gt;</font>")));
    EXPECT_EQ(item.userId(), 7);
}

} // namespace
