/*
 * Drives a CountingView with second counts and checks the digits, the red flag and the bomb state
 * it reports. Each table row gets a fresh view, put on screen before its updates run in order, and
 * only the state after the last one is compared. A separate test covers closing the view and
 * putting it on screen again.
 */
#include "app/view/CountingView.h"

#include <gtest/gtest.h>
#include <vector>

using namespace vexa;

namespace {

struct CountCase {
    const char* name;
    // Order and history matter: {12, 11, 10, 9} and {9, 9} both read 00:09, but the bomb plays
    // only after the first.
    std::vector<int> updates;
    const char* text;
    // Follows the seconds field, not the total: 125 is 2 * 60 + 5, so its 05 is red, while 45
    // stays black.
    bool red;
    bool playing;
};

class Countdown : public testing::TestWithParam<CountCase> {};

TEST_P(Countdown, ReadsAsTheParticipantSeesIt) {
    const CountCase& c = GetParam();
    app::CountingView view;
    view.putOnScreen();
    for (int s : c.updates)
        view.upDataCountIng(s);
    EXPECT_EQ(view.text(), QString::fromUtf8(c.text)) << c.name;
    EXPECT_EQ(view.secondsRed(), c.red) << c.name;
    EXPECT_EQ(view.bombPlaying(), c.playing) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    All, Countdown,
    testing::Values(
        CountCase{"the seconds turn red at 10 and the bomb plays on", {12, 11, 10, 9}, "00:09", true, true},
        CountCase{"above 10 in black, the bomb resting", {12, 11}, "00:11", false, false},
        CountCase{"red at exactly 10, when the bomb starts", {12, 11, 10}, "00:10", true, true},
        CountCase{"a minute and ten seconds: the seconds field is 10, red", {70}, "01:10", true, false},
        CountCase{"a repeated value stops the bomb", {9, 9}, "00:09", true, false},
        CountCase{"2:05 shows red seconds without the bomb", {125}, "02:05", true, false},
        CountCase{"minutes below ten get a leading zero", {660, 540}, "09:00", true, false},
        CountCase{"a restart above 10 leaves the bomb playing", {5, 45}, "00:45", false, true},
        CountCase{"a full minute reads red zero seconds", {60}, "01:00", true, false},
        CountCase{"an hour, two minutes and five seconds", {3725}, "1:02:05", true, false},
        CountCase{"exactly one hour", {3600}, "1:00:00", true, false},
        CountCase{"ten hours", {36000 + 59 * 60 + 59}, "10:59:59", false, false}));

TEST(CountdownView, PuttingItOnScreenAgainRestsTheBombOnItsFirstPicture) {
    app::CountingView view;
    view.putOnScreen();
    view.upDataCountIng(8);
    view.upDataCountIng(7);
    ASSERT_TRUE(view.bombPlaying());
    // Taken while the bomb still plays, so the later comparison counts only restarts made by the
    // close or by the second putOnScreen.
    const int restarts = view.bombRestarts();
    view.closeCountIngView();
    EXPECT_FALSE(view.bombPlaying());
    view.putOnScreen();
    EXPECT_FALSE(view.bombPlaying());
    EXPECT_GT(view.bombRestarts(), restarts);
    EXPECT_EQ(view.text(), QStringLiteral("00:07")) << "the digits keep their last values";
}

} // namespace
