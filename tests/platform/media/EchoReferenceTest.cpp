/*
 * Checks the timeline on which played sound is laid for an echo canceller. Speakers feed it in
 * turn, each with a cursor of its own, and the microphone side takes samples off in step with
 * them. The tests compare what is taken with the sums expected in each slot, first for speakers
 * heard at once and then for one heard later than the other.
 */
#include "platform/media/EchoReference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using vexa::platform::media::EchoReference;

namespace {

constexpr int kRate = 16000;
constexpr int kChunk = 320; // 20 ms, as a microphone frame and a Speex frame

std::vector<qint16> tone(double hz, double amplitude, int samples) {
    std::vector<qint16> out(size_t(samples), 0);
    for (int i = 0; i < samples; ++i)
        out[size_t(i)] = qint16(std::lround(amplitude * std::sin(2 * M_PI * hz * i / kRate)));
    return out;
}

class EchoReferenceTest : public testing::Test {
protected:
    EchoReferenceTest() { echo.setActive(true); }

    // Two speakers play one second each at the same time, 20 ms at a time, while the microphone
    // takes 20 ms of reference per frame it records.
    std::vector<qint16> playTogether(const std::vector<qint16>& a, const std::vector<qint16>& b,
                                     int aheadA = 0, int aheadB = 0) {
        // Each speaker keeps its cursor for the whole loop, starting at -1. Sharing one would put
        // the second speaker's sound behind the first's instead of in the same slots.
        qint64 cursorA = -1, cursorB = -1;
        std::vector<qint16> taken;
        std::vector<qint16> frame(kChunk);
        // Whole chunks are read from both inputs, so the length of a has to be a multiple of 320
        // and b at least as long; one second makes 50 rounds.
        for (size_t at = 0; at < a.size(); at += kChunk) {
            echo.feed(cursorA, a.data() + at, kChunk, aheadA);
            echo.feed(cursorB, b.data() + at, kChunk, aheadB);
            echo.take(frame.data(), kChunk);
            taken.insert(taken.end(), frame.begin(), frame.end());
        }
        return taken;
    }
    std::vector<qint16> takeMore(int samples) {
        std::vector<qint16> out(static_cast<size_t>(samples), 0);
        echo.take(out.data(), samples);
        return out;
    }

    EchoReference echo;
};

TEST_F(EchoReferenceTest, TwoSpeakersAddUpInTheSameTimeSlotsAtRealTimeLength) {
    const auto a = tone(440, 8000, kRate);
    const auto b = tone(660, 6000, kRate);
    const auto taken = playTogether(a, b);
    ASSERT_EQ(taken.size(), size_t(kRate));
    for (int i = 0; i < kRate; ++i)
        ASSERT_EQ(taken[size_t(i)], a[size_t(i)] + b[size_t(i)]) << "sample " << i;
    const auto after = takeMore(kRate);
    EXPECT_TRUE(std::all_of(after.begin(), after.end(), [](qint16 s) { return s == 0; }))
        << "two seconds of sound were played in one: the reference holds one";
}

TEST_F(EchoReferenceTest, TheSumIsClippedAndEachStreamLandsWhereItsOutputWillPlayIt) {
    const auto loud = tone(440, 30000, kRate);
    auto taken = playTogether(loud, loud);
    for (int i = 0; i < kRate; ++i) {
        const int sum = 2 * loud[size_t(i)];
        ASSERT_EQ(taken[size_t(i)], std::clamp(sum, -32768, 32767)) << "sample " << i;
    }

    // The second stream's output holds 50 ms before its sound is heard: its sound comes 800 slots
    // later than the first's.
    (void)takeMore(EchoReference::kSlots);
    // A single sample of 1000 in silence marks its slot exactly. The second speaker's click goes
    // to slot 800 in the first round, and the first speaker's zeros for slots 640 to 959 come two
    // rounds later, so feeding has to add to a slot and not overwrite it.
    const auto click = [] {
        std::vector<qint16> c(kRate, 0);
        c[0] = 1000;
        return c;
    }();
    taken = playTogether(click, click, 0, 800);
    EXPECT_EQ(taken[0], 1000);
    EXPECT_EQ(taken[800], 1000);
    EXPECT_EQ(std::count(taken.begin(), taken.end(), qint16(1000)), 2);
}

} // namespace
