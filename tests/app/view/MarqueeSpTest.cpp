#include "app/view/MarqueeSp.h"
#include "app/view/MarqueeItem.h"
#include "platform/ManualTimerService.h"

#include <gtest/gtest.h>

using namespace vexa;

namespace {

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
    void SetUp() override {
        sp.setTimers(&clock);
        sp.setMeasure([](const QString& text) { return qreal(text.size() * 10); });
        sp.setSize(700, 30);
        sp.initUI();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            clock.advance(app::MarqueeSp::FRAME_MS);
    }
    const app::MarqueeItem* entryWith(const QString& part) const {
        for (const app::MarqueeItem& e : sp.entries())
            if (e.text().contains(part)) return &e;
        return nullptr;
    }

    platform::ManualTimerService clock;
    app::MarqueeSp sp;
};

TEST_F(Ticker, TheFirstNoticeStartsFiftyPixelsInsideTheRightEdgeAndMovesAPixelAFrame) {
    sp.setData(notice(7, QStringLiteral("Ann"), QStringLiteral("前来报到~！")));
    EXPECT_TRUE(sp.started());
    frames(1);
    const app::MarqueeItem* e = entryWith(QStringLiteral("Ann"));
    ASSERT_NE(e, nullptr);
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
    while (sp.started() && guard++ < 2000)
        frames(1);
    ASSERT_FALSE(sp.started());
    EXPECT_EQ(sp.labelText(), QStringLiteral("当前的人数:23"));
    clock.advance(250);
    EXPECT_GT(sp.labelY(), app::MarqueeSp::LABEL_IN);
    EXPECT_LT(sp.labelY(), app::MarqueeSp::LABEL_OUT) << "half way";
    clock.advance(250 + app::MarqueeSp::FRAME_MS);
    EXPECT_EQ(sp.labelY(), app::MarqueeSp::LABEL_IN);
    EXPECT_EQ(clock.pendingCount(), 0) << "no frame tick while nothing scrolls";
}

TEST_F(Ticker, AfterTheStripWidensNewNoticesStartInsideTheNewRightEdge) {
    sp.setSize(1200, 30);
    sp.setData(notice(7, QStringLiteral("Ann"), QStringLiteral("hi")));
    frames(1);
    EXPECT_EQ(entryWith(QStringLiteral("Ann"))->x, 1150);
}

TEST(MarqueeItem, NamesAndTextsGoIntoTheMarkupAsPlainText) {
    app::MarqueeItem item;
    item.setData(notice(7, QStringLiteral("<b>Ann</b> & \"co\""), QStringLiteral("<img src=x>")));
    EXPECT_FALSE(item.text().contains(QStringLiteral("<b>")));
    EXPECT_FALSE(item.text().contains(QStringLiteral("<img")));
    EXPECT_TRUE(item.text().contains(QStringLiteral("&lt;b&gt;Ann&lt;/b&gt; &amp;")));
    EXPECT_TRUE(item.text().startsWith(QStringLiteral("<font color=\"#fa9c07\">")));
    EXPECT_TRUE(item.text().contains(QStringLiteral("<font color=\"#333333\">&lt;img src=x&gt;</font>")));
    EXPECT_EQ(item.userId(), 7);
}

} // namespace
