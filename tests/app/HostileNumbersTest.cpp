// Numbers a server (or another participant through it) fills in, at the places where they become
// integers or are negated: each must give a sound value, never an undefined conversion.
#include "app/controller/chat/ReChatReceive4MobCommand.h"
#include "app/view/TheVote.h"
#include "lib/constants/ErrorConstants.h"
#include "lib/paint/DrawOutArrow.h"
#include "lib/utils/NumberCast.h"
#include "platform/ManualTimerService.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace vexa;

namespace {

constexpr int intMin = std::numeric_limits<int>::min();
constexpr int intMax = std::numeric_limits<int>::max();
// An ordered comparison with NaN is false, so a clamp by bounds alone can let it through. The
// tables test it apart from infinity, which such a clamp does catch.
const double nan = std::nan("");
const double inf = std::numeric_limits<double>::infinity();

// An arrow from (x1, y1) to (x2, y2) with the whole-number length expected for it; name appears in
// the failure message.
struct ArrowCase {
    const char* name;
    double x1, y1, x2, y2;
    int length;
};

// Holds no state; it only ties the case type to the parameterised test.
class ArrowFromTheWire : public testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowFromTheWire, HasALengthHeldToTheIntegers) {
    const ArrowCase& c = GetParam();
    EXPECT_EQ(lib::DrawOutArrow::juli(c.x1, c.y1, c.x2, c.y2), c.length) << c.name;
}

// The ordinary case is a 3-4-5 triangle: the root of 900 + 1600 is 50. A NaN coordinate must give
// 0, while a length too large for an int, such as 1e10, must stop at 2147483647.
INSTANTIATE_TEST_SUITE_P(All, ArrowFromTheWire,
                         testing::Values(ArrowCase{"an ordinary arrow", 0, 0, 30, 40, 50},
                                         ArrowCase{"a NaN end", 0, 0, nan, 4, 0},
                                         ArrowCase{"a NaN start", nan, nan, 3, 4, 0},
                                         ArrowCase{"an end at 1e10", 0, 0, 1e10, 0, intMax},
                                         ArrowCase{"ends far apart the other way", 1e10, 0, -1e10, 0, intMax},
                                         ArrowCase{"an infinite end", 0, 0, inf, 0, intMax}));

TEST(HostileNumbers, AResultCodeOfTheSmallestIntegerNamesTheLargestText) {
    // Negating -2147483648 would need 2147483648, one more than an int holds, so the id is
    // expected to stop at 2147483647. The next two lines pin the plain cases: a negative code
    // loses its sign and a positive one is kept.
    EXPECT_EQ(lib::ErrorConstants::textId(intMin), intMax);
    EXPECT_EQ(lib::ErrorConstants::textId(-100002), 100002);
    EXPECT_EQ(lib::ErrorConstants::textId(111111), 111111);
}

TEST(HostileNumbers, AChatStampNoCalendarHoldsShowsNoTime) {
    // 9.3e18 lies just past the largest 64-bit integer, about 9.22e18, so even the step from
    // double to integer is out of range for it.
    for (double stamp : {1e19, -1e19, -1e308, 1e308, 9.3e18, nan, inf, -inf})
        EXPECT_EQ(app::ReChatReceive4MobCommand::timeText(stamp), QString()) << stamp;
    // Only the length is compared, which is the same whatever hour the text shows.
    EXPECT_EQ(app::ReChatReceive4MobCommand::timeText(1'700'000'000'000.0).size(), 5) << "HH:mm";
}

TEST(HostileNumbers, AVoteOfTheSmallestIntegerSecondsStopsItsClockAtTheFirstTick) {
    platform::ManualTimerService clock;
    app::TheVote vote;
    vote.setTimers(&clock);
    app::TheVoteVo vo;
    vo.voteType = 1;
    vo.size = 2;
    vo.second = intMin;
    vote.showVote(vo);
    // Checked first, because the stop expected after the tick would prove nothing about a clock
    // that had not been running.
    ASSERT_TRUE(vote.clockRunning());
    clock.advance(1000);
    EXPECT_FALSE(vote.clockRunning());
    EXPECT_TRUE(vote.timerText().isEmpty()) << "the label keeps what it showed";
}

// One double with the result expected at both widths, since a value can be too large for an int
// and still fit a qint64.
struct CastCase {
    const char* name;
    double value;
    int asInt;
    qint64 asInt64;
};

class SaturatedCast : public testing::TestWithParam<CastCase> {};

TEST_P(SaturatedCast, CutsTowardsZeroWithinTheRange) {
    const CastCase& c = GetParam();
    EXPECT_EQ(lib::NumberCast::toInt(c.value), c.asInt) << c.name;
    EXPECT_EQ(lib::NumberCast::toInt64(c.value), c.asInt64) << c.name;
}

constexpr qint64 int64Min = std::numeric_limits<qint64>::min();
constexpr qint64 int64Max = std::numeric_limits<qint64>::max();

// The edges differ by type and by sign. 2147483648.0 stops at 2147483647 as an int but is kept as
// a qint64. 2^63 is one more than the largest qint64 and is cut to it, whereas -2^63 is exactly
// the smallest and fits. For fractions, -3.9 must give -3, where rounding down would give -4.
INSTANTIATE_TEST_SUITE_P(
    All, SaturatedCast,
    testing::Values(CastCase{"a fraction", 3.9, 3, 3}, CastCase{"a negative fraction", -3.9, -3, -3},
                    CastCase{"the largest int", 2147483647.0, intMax, 2147483647},
                    CastCase{"one past it", 2147483648.0, intMax, 2147483648LL},
                    CastCase{"the smallest int", -2147483648.0, intMin, -2147483648LL},
                    CastCase{"2^63", 9223372036854775808.0, intMax, int64Max},
                    CastCase{"-2^63", -9223372036854775808.0, intMin, int64Min},
                    CastCase{"1e19", 1e19, intMax, int64Max}, CastCase{"-1e308", -1e308, intMin, int64Min},
                    CastCase{"not a number", nan, 0, 0}, CastCase{"infinity", inf, intMax, int64Max}));

} // namespace
