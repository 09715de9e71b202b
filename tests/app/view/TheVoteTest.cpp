/*
 * Drives the vote pop-up by itself with a hand-advanced clock, then behind its mediator on a real
 * event bus. Options are bits by position, A 1, B 2, C 4 and so on, and the same coding serves for
 * a voter's own answer and for the results shown at the end. Tables of taps and voters go in; the
 * answer mask and the result bars are compared. The mediator fixture gathers the answers carried
 * by STUDENT_VOTE events, which tells a footer tap that sends from one that closes.
 */
#include "app/view/TheVote.h"
#include "app/event/TheVoteViewEvent.h"
#include "app/view/TheVoteMediator.h"
#include "framework/EventDispatcher.h"
#include "framework/Injector.h"
#include "lib/events/LibEndTheVoteEvent.h"
#include "lib/model/UserModel.h"
#include "platform/ManualTimerService.h"

#include <QColor>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <vector>

using namespace vexa;

namespace {

// Type 2 lets several options stay chosen, type 1 keeps one. The 30 second default serves tests in
// which the time limit plays no part.
app::TheVoteVo voteOf(int type, int size, int second = 30) {
    app::TheVoteVo vo;
    vo.voteType = type;
    vo.size = size;
    vo.second = second;
    vo.description = QStringLiteral("?");
    return vo;
}

// The result is a mask, so one voter can count for several options: 3 is A and B.
QVariantMap voter(int id, const QString& name, int result) {
    return {{QStringLiteral("userId"), id},
            {QStringLiteral("userName"), name},
            {QStringLiteral("result"), result}};
}

struct ChoiceCase {
    const char* name;
    int type;
    // Zero-based option indexes, tapped in this order.
    std::vector<int> taps;
    // Bit i stands for option i: taps on 0 and 2 give 1 + 4 = 5.
    int mask;
};

class VoteChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(VoteChoice, TapsMakeTheAnswer) {
    const ChoiceCase& c = GetParam();
    app::TheVote vote;
    vote.showVote(voteOf(c.type, 4));
    // A tap toggles its option. With type 2, taps 0, 2, 0 lead through 1 and 5 to 4; with type 1,
    // taps 0, 2, 2 lead through 1 and 4 to 0.
    for (int t : c.taps)
        vote.tapOption(t);
    EXPECT_EQ(vote.answerMask(), c.mask) << c.name;
}

// Four options have the indexes 0 to 3, so 4 and -1 lie just past either end.
INSTANTIATE_TEST_SUITE_P(
    All, VoteChoice,
    testing::Values(ChoiceCase{"multiple: A and C", 2, {0, 2}, 5}, ChoiceCase{"multiple: B alone", 2, {1}, 2},
                    ChoiceCase{"multiple: a second tap takes one back", 2, {0, 2, 0}, 4},
                    ChoiceCase{"single: the later choice wins", 1, {0, 2}, 4},
                    ChoiceCase{"single: A, C, C leaves nothing", 1, {0, 2, 2}, 0},
                    ChoiceCase{"a tap beside the options changes nothing", 2, {4, -1}, 0}));

TEST(TheVote, TheClockCountsTheLimitDownAndStopsAtZero) {
    platform::ManualTimerService clock;
    app::TheVote vote;
    // Handed over before the vote is shown, so the countdown runs on the clock that the test
    // advances.
    vote.setTimers(&clock);
    vote.showVote(voteOf(2, 2, 3));
    EXPECT_TRUE(vote.timerText().isEmpty()) << "first written at the first tick";
    QStringList shown;
    // Five ticks for a limit of three seconds: the last two show that the text holds at zero
    // instead of going negative.
    for (int i = 0; i < 5; ++i) {
        clock.advance(1000);
        shown << vote.timerText();
    }
    EXPECT_EQ(shown, QStringList({"00:00:02", "00:00:01", "00:00:00", "00:00:00", "00:00:00"}));
    EXPECT_FALSE(vote.clockRunning());
}

TEST(TheVote, ANewVoteKeepsARunningClockAndCountsTheNewLimit) {
    platform::ManualTimerService clock;
    app::TheVote vote;
    vote.setTimers(&clock);
    vote.showVote(voteOf(2, 2, 30));
    clock.advance(1000);
    // Replaces the vote while the first one's countdown is still running, with another type, size
    // and limit.
    vote.showVote(voteOf(1, 3, 10));
    // Two pending timers would take two seconds off per tick.
    EXPECT_EQ(clock.pendingCount(), 1) << "one clock";
    clock.advance(1000);
    // One tick off the new limit, 10 - 1 = 9; the old countdown would have stood at 28.
    EXPECT_EQ(vote.timerText(), QStringLiteral("00:00:09"));
    EXPECT_EQ(vote.options(), QStringList({"A", "B", "C"}));
}

// The lists run in parallel, one entry per offered option, starting with A.
struct ResultCase {
    const char* name;
    int size;
    QVariantList voters;
    // Share of the voters on a scale of 0 to 100, before rounding: 2 of 3 is 66.67, while the
    // percent figure reads 67.
    std::vector<double> heights;
    std::vector<int> counts;
    std::vector<int> percents;
    QStringList tips;
};

class VoteResults : public testing::TestWithParam<ResultCase> {};

TEST_P(VoteResults, EachOfferedOptionGetsABarScaledByItsVoters) {
    const ResultCase& c = GetParam();
    app::TheVote vote;
    vote.showVote(voteOf(2, c.size));
    vote.showVoteResult(c.voters, c.size);
    const QList<app::VoteResultBar>& bars = vote.results();
    // Has to stop the test on a mismatch, because the loop indexes the expected lists by bar.
    ASSERT_EQ(bars.size(), qsizetype(c.heights.size())) << c.name;
    QList<QRgb> colours;
    for (qsizetype j = 0; j < bars.size(); ++j) {
        const app::VoteResultBar& bar = bars[j];
        EXPECT_EQ(bar.letter, QString(QChar(int('A' + j)))) << c.name;
        EXPECT_NEAR(bar.barHeight, c.heights[j], 0.05) << c.name << " " << j;
        EXPECT_EQ(bar.count, c.counts[j]) << c.name << " " << j;
        EXPECT_EQ(bar.percent, c.percents[j]) << c.name << " " << j;
        EXPECT_EQ(bar.tip, c.tips[j]) << c.name << " " << j;
        colours << bar.colour.rgb();
    }
    // Compares each colour with those before it, which covers every pair once.
    for (qsizetype j = 1; j < colours.size(); ++j)
        EXPECT_FALSE(colours.mid(0, j).contains(colours[j])) << c.name << ": a colour of its own for " << j;
    EXPECT_TRUE(vote.resultShown());
}

// The divisor is the number of voters, not of votes, so percents may add up to more than 100. In
// the first case Ann chose A, Bob A and B, Cy C: A has 2 of 3, B and C 1 of 3. In the six-option
// case 32 is F and 16 | 1 is E with A, each 1 of 2. With no voters the share stays 0 instead of
// dividing by zero.
INSTANTIATE_TEST_SUITE_P(
    All, VoteResults,
    testing::Values(ResultCase{"three voters over four options",
                               4,
                               {voter(1, "Ann", 1), voter(2, "Bob", 3), voter(3, "Cy", 4)},
                               {66.67, 33.33, 33.33, 0},
                               {2, 1, 1, 0},
                               {67, 33, 33, 0},
                               {"Ann\nBob", "Bob", "Cy", ""}},
                    ResultCase{
                        "no voters: empty bars at 0 %", 3, {}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {"", "", ""}},
                    ResultCase{"six options all drawn",
                               6,
                               {voter(1, "Ann", 32), voter(2, "Bob", 16 | 1)},
                               {50, 0, 0, 0, 50, 50},
                               {1, 0, 0, 0, 1, 1},
                               {50, 0, 0, 0, 50, 50},
                               {"Bob", "", "", "", "Bob", "Ann"}},
                    ResultCase{"a comma inside a name breaks the line",
                               1,
                               {voter(1, "Li,Wei", 1)},
                               {100},
                               {1},
                               {100},
                               {"Li\nWei"}}));

class VoteMediator : public testing::Test {
protected:
    void SetUp() override {
        // The results name their voters: without the users the mediator does not register.
        injector.mapValue<platform::ITimerService>(std::make_shared<platform::ManualTimerService>());
        injector.mapSingletonOf<lib::IUserModel, lib::UserModel>();
        mediator.attachContext(&injector, &bus);
        mediator.registerWith(&vote, &vote);
        vote.showVote(voteOf(2, 4));
        // The answer is copied out during dispatch; the cast relies on this type being raised as a
        // TheVoteViewEvent.
        bus.addEventListener(app::TheVoteViewEvent::STUDENT_VOTE, [this](const fw::Event& e) {
            sent << static_cast<const app::TheVoteViewEvent&>(e).result;
        });
    }
    // Declaration order matters: the injector takes the bus's address, and the mediator, declared
    // after both and after the view, is destroyed before them.
    fw::EventDispatcher bus;
    fw::Injector injector{&bus};
    app::TheVote vote;
    app::TheVoteMediator mediator;
    QList<int> sent;
};

// Without a choice the footer tap leaves the vote open. Option 1 is B, so the answer sent is 2,
// and the submitted notice then takes the footer's place.
TEST_F(VoteMediator, TheFooterSendsAChosenAnswerOnceAndNothingWithoutOne) {
    vote.tapFoot();
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_TRUE(vote.footShown()) << "still voting";
    vote.tapOption(1);
    vote.tapFoot();
    EXPECT_EQ(sent, QList<int>({2}));
    EXPECT_FALSE(vote.footShown());
    EXPECT_TRUE(vote.submitShown());
}

TEST_F(VoteMediator, AfterTheResultsTheFooterClosesThePopUp) {
    int closes = 0;
    mediator.onClose = [&] { ++closes; };
    // The registry is not reached without voters.
    lib::LibEndTheVoteEvent end(lib::LibEndTheVoteEvent::END_THEVOTE);
    // Matches the four options of the vote shown in SetUp; the voter list stays empty.
    end.size = 4;
    bus.dispatchEvent(end);
    ASSERT_TRUE(vote.resultShown());
    EXPECT_TRUE(vote.voteGroupShown()) << "never submitted: the question stays";
    // An answer is chosen on purpose: even then the footer closes once results are up, so nothing
    // may be sent.
    vote.tapOption(0);
    vote.tapFoot();
    EXPECT_TRUE(sent.isEmpty()) << "results shown: the footer closes";
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(vote.resultShown());
}

} // namespace
