/*
 * Drives the mixer by hand, without a sound device: streams are written to outputs made by
 * createOutput, and each call of mix then takes the next frames from all of them. The results are
 * compared with sums worked out from the same tones, with the drop-out count of each stream, and
 * with what the echo reference hands out afterwards. Each call of mix uses up queued sound, so the
 * order of writes, mixes and takes within a test decides which samples are expected. The later
 * tests add real Speex decoding and a mixer whose format differs from its input.
 */
#include "platform/media/AudioMixer.h"
#include "platform/media/AudioTagDecoder.h"
#include "platform/media/MediaPlayback.h"
#include "platform/media/SpeexVoiceEncoder.h"
#include "support/Spin.h"
#include "support/media/PlainMicrophone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace vexa::platform::media;
using vexa::test::spinUntil;

namespace {

constexpr int kRate = 16000;

// Makes 16-bit mono PCM at kRate, two bytes a sample. A from above 0 starts that many samples into
// the wave, so pieces made separately join without a jump in phase.
QByteArray tone(double hz, double amplitude, int samples, int from = 0) {
    QByteArray pcm(samples * 2, '\0');
    auto* s = reinterpret_cast<qint16*>(pcm.data());
    for (int i = 0; i < samples; ++i)
        s[i] = qint16(std::lround(amplitude * std::sin(2 * M_PI * hz * (from + i) / kRate)));
    return pcm;
}

qint16 at(const QByteArray& pcm, int i) {
    return reinterpret_cast<const qint16*>(pcm.constData())[i];
}

// The buffer starts filled with 1, not 0, so a mix that leaves samples untouched cannot pass for
// silence. The size counts every channel, while frames counts moments in time.
std::vector<qint16> mixed(AudioMixer& mixer, int frames, int ahead = 0) {
    std::vector<qint16> out(size_t(frames) * size_t(mixer.channels()), 1);
    mixer.mix(out.data(), frames, ahead);
    return out;
}

double rms(const qint16* s, size_t n) {
    double sum = 0;
    for (size_t i = 0; i < n; ++i)
        sum += double(s[i]) * s[i];
    return n ? std::sqrt(sum / double(n)) : 0;
}

bool silent(const std::vector<qint16>& v) {
    return std::all_of(v.begin(), v.end(), [](qint16 s) { return s == 0; });
}

// In the mixer's own format (16 kHz mono) nothing is converted, so the sums are exact.
class AudioMixerTest : public testing::Test {
protected:
    AudioMixer mixer{nullptr, kRate, 1};
};

// The order of scaling and clipping shows in the fourth case: two samples of 30000 add up to
// 60000, and half of that, 30000, fits. Clipping first would leave 32767 and then only about
// 16384. At full volume the same pair ends at 32767.
TEST_F(AudioMixerTest, TwoStreamsAddUpClippedUnderTheGlobalVolume) {
    struct Case {
        const char* name;
        double ampA, ampB, volume;
    };
    const Case cases[] = {
        {"two voices at full volume", 8000, 6000, 1.0},
        {"two loud voices clip instead of wrapping", 30000, 30000, 1.0},
        {"half volume halves the sum", 8000, 6000, 0.5},
        {"clipped only after the volume", 30000, 30000, 0.5},
        {"volume 0 silences the mix", 30000, 30000, 0.0},
    };
    for (const Case& c : cases) {
        AudioMixer m(nullptr, kRate, 1);
        m.globalVolume()->setVolume(c.volume);
        auto a = m.createOutput();
        auto b = m.createOutput();
        const QByteArray ta = tone(440, c.ampA, 1600), tb = tone(660, c.ampB, 1600);
        a->write(ta, kRate, 1);
        b->write(tb, kRate, 1);
        EXPECT_TRUE(a->mixesGlobally()) << "the stream must not apply the volume a second time";
        const auto out = mixed(m, 1600);
        for (int i = 0; i < 1600; ++i) {
            // The sum is formed in int because two 16-bit samples can exceed qint16, and it is
            // rounded once, after the volume; rounding each stream by itself could differ by one.
            const long expected =
                std::clamp(std::lrint((int(at(ta, i)) + int(at(tb, i))) * c.volume), -32768L, 32767L);
            ASSERT_EQ(out[size_t(i)], expected) << c.name << ", sample " << i;
        }
    }
}

TEST_F(AudioMixerTest, AStreamThatStopsOrClosesLeavesTheOthersSoundAsItWas) {
    auto steady = mixer.createOutput();
    auto brief = mixer.createOutput();
    // The steady stream gets 3200 samples, exactly two mixes of 1600, and the brief one 800, so it
    // runs dry halfway through the first mix. Only the second half is compared, where the steady
    // tone should stand alone.
    const QByteArray ts = tone(440, 8000, 3200);
    steady->write(ts, kRate, 1);
    brief->write(tone(660, 6000, 800), kRate, 1);

    auto out = mixed(mixer, 1600);
    for (int i = 800; i < 1600; ++i)
        ASSERT_EQ(out[size_t(i)], at(ts, i)) << "after the brief one ran dry, sample " << i;
    EXPECT_EQ(brief->underruns(), 1) << "it ran dry while playing";
    EXPECT_EQ(steady->underruns(), 0);

    // This resets the pointer and so destroys the output, unlike output->reset(), which empties a
    // queue that stays in use.
    brief.reset();
    out = mixed(mixer, 1600);
    for (int i = 0; i < 1600; ++i)
        ASSERT_EQ(out[size_t(i)], at(ts, 1600 + i)) << "after the brief one closed, sample " << i;

    EXPECT_TRUE(silent(mixed(mixer, 320))) << "silence where no stream has sound";
    EXPECT_EQ(steady->underruns(), 1);
    (void)mixed(mixer, 320);
    EXPECT_EQ(steady->underruns(), 1) << "one drop-out per time it runs dry, not per callback";
}

// What the device's feed takes: never silence ahead of sound (it would stay on as delay), the
// stream that has least bounding the others while a silent one is waited for, and a stream that
// stays silent left out once the device is about to run dry.
TEST_F(AudioMixerTest, TheFeedTakesWhatEveryStreamHasAndWaitsForOneThatIsLateUntilTheDeviceRunsLow) {
    struct Case {
        const char* name;
        int queuedA, queuedB; // ms, after both played
        int held, free;       // ms in and free in the device
        int expected;         // ms the feed takes
        qint64 dropOutsB;
    };
    const Case cases[] = {
        {"nothing to play: the device runs dry", 0, 0, 30, 10, 0, 0},
        {"the stream that has least bounds the others", 30, 10, 10, 30, 10, 0},
        {"no more than the device has room for", 30, 30, 30, 10, 10, 0},
        {"a late stream is waited for while the device has enough", 30, 0, 30, 10, 0, 0},
        {"and left out once the device runs low", 30, 0, 10, 30, 30, 1},
    };
    // Cases are in milliseconds and the mixer counts frames, 16 to the millisecond. In the second
    // case the feed may take the least of 30 queued, 10 queued and 30 free, so 10 ms or 160
    // frames. In the last, B has nothing and the device holds only 10 ms, so A's 30 ms, 480
    // frames, go out and B counts one drop-out.
    const int perMs = kRate / 1000;
    for (const Case& c : cases) {
        AudioMixer m(nullptr, kRate, 1);
        m.createOutput(); // one that never plays is never waited for
        auto a = m.createOutput();
        auto b = m.createOutput();
        // Both have played: each is part of what the device holds.
        a->write(tone(440, 8000, 160), kRate, 1);
        b->write(tone(660, 8000, 160), kRate, 1);
        (void)mixed(m, 160);
        if (c.queuedA) a->write(tone(440, 8000, c.queuedA * perMs), kRate, 1);
        if (c.queuedB) b->write(tone(660, 8000, c.queuedB * perMs), kRate, 1);
        // framesToWrite does more than answer: leaving B out is counted as its drop-out during
        // this call, before anything is mixed, so the counts have to be read after it.
        EXPECT_EQ(m.framesToWrite(c.held * perMs, c.free * perMs), c.expected * perMs) << c.name;
        EXPECT_EQ(b->underruns(), c.dropOutsB) << c.name;
        EXPECT_EQ(a->underruns(), 0) << c.name;
    }
}

TEST_F(AudioMixerTest, TheEchoReferenceHoldsWhatWasPlayedWhereItIsHeard) {
    EchoReference& echo = mixer.echoReference();
    // The reference has to be active before the first mix, since sound mixed while it is inactive
    // is not kept.
    echo.setActive(true);
    mixer.globalVolume()->setVolume(0.5);
    auto a = mixer.createOutput();
    auto b = mixer.createOutput();
    a->write(tone(440, 30000, 3200), kRate, 1);
    b->write(tone(660, 30000, 3200), kRate, 1);

    std::vector<qint16> reference(320);
    for (int k = 0; k < 5; ++k) {
        const auto out = mixed(mixer, 320);
        echo.take(reference.data(), 320);
        for (int i = 0; i < 320; ++i)
            ASSERT_EQ(reference[size_t(i)], out[size_t(i)]) << "frame " << k << ", sample " << i;
    }

    // A device that holds 50 ms before what it is given is heard: the microphone meets it later.
    AudioMixer held(nullptr, kRate, 1);
    held.echoReference().setActive(true);
    auto c = held.createOutput();
    c->write(tone(440, 8000, 640), kRate, 1);
    const auto first = mixed(held, 320, 800);
    const auto second = mixed(held, 320, 800); // in step: right after the first
    // 1440 samples are the 800 of delay plus two mixes of 320. Both mixes pass the same 800 ahead,
    // yet the second has to land at 1120, behind the first, and not on top of it at 800.
    std::vector<qint16> later(1440);
    held.echoReference().take(later.data(), 1440);
    for (int i = 0; i < 800; ++i)
        ASSERT_EQ(later[size_t(i)], 0) << "not yet heard, sample " << i;
    for (int i = 0; i < 320; ++i) {
        ASSERT_EQ(later[size_t(800 + i)], first[size_t(i)]) << "heard 800 samples on, sample " << i;
        ASSERT_EQ(later[size_t(1120 + i)], second[size_t(i)]) << "and the next right after, sample " << i;
    }

    echo.setActive(false);
    // Sound is certainly playing during this mix, so zeros in the reference come from its being
    // inactive and not from an empty stream.
    a->write(tone(440, 30000, 320), kRate, 1);
    (void)mixed(mixer, 320);
    echo.take(reference.data(), 320);
    EXPECT_TRUE(std::all_of(reference.begin(), reference.end(), [](qint16 s) { return s == 0; }))
        << "nothing is kept while no canceller listens";
}

TEST_F(AudioMixerTest, AStreamQueueKeepsItsNewestSoundWithinItsBoundAndAResetDropsIt) {
    auto output = mixer.createOutput();
    // 20 ms are 320 samples, while each write below brings 8000. The bound therefore drops samples
    // 0 to 7679 and leaves 7680 to 7999.
    output->setMaxQueuedMs(20);
    const QByteArray half = tone(440, 8000, 8000);
    output->write(half, kRate, 1);
    EXPECT_NEAR(output->bufferedMs(), 20, 0.1) << "no device: all that is held is the queue";
    const auto out = mixed(mixer, 320);
    for (int i = 0; i < 320; ++i)
        ASSERT_EQ(out[size_t(i)], at(half, 8000 - 320 + i)) << "the newest 20 ms, sample " << i;

    output->write(half, kRate, 1);
    output->reset();
    EXPECT_EQ(output->bufferedMs(), 0);
    (void)mixed(mixer, 320);
    EXPECT_EQ(output->underruns(), 0) << "a reset is not a drop-out";
}

// A played stream on the mixer: its own volume is applied as it decodes, the global volume once, by
// the mixer, and what is played goes on the echo reference once, as heard.
TEST_F(AudioMixerTest, APlayedStreamIsUnderTheGlobalVolumeOnceAndOnTheEchoReferenceOnce) {
    SpeexVoiceEncoder encoder;
    encoder.apply(vexa::test::plainMicrophone());
    const auto packets = encoder.encode(tone(440, 12000, 16000));
    ASSERT_EQ(packets.size(), 50);
    // Speex is lossy, so the level to compare with comes from decoding the same packets at full
    // volume, not from the original tone. The 16000 samples make 50 packets of 320.
    AudioTagDecoder reference;
    QByteArray full;
    for (const auto& p : packets) {
        AudioTagDecoder::Output out;
        ASSERT_TRUE(reference.decode(p.tag, out));
        full.append(out.pcm);
    }
    ASSERT_EQ(full.size(), 16000 * 2);

    mixer.globalVolume()->setVolume(0.5);
    mixer.echoReference().setActive(true);
    MediaPlayback playback(mixer.createOutput(), mixer.globalVolume(), &mixer.echoReference());
    playback.setVolume(0.5);
    playback.setBufferTime(2); // keeps the whole second
    for (const auto& p : packets)
        playback.pushAudio(p.timestamp, p.tag);
    // Decoding goes on behind pushAudio, so mixing at once could find only part of the second in
    // the queue and measure too low a level.
    ASSERT_TRUE(spinUntil([&] { return playback.info().audioSamplesDecoded >= 16000; }));

    const auto out = mixed(mixer, 16000);
    std::vector<qint16> echo(16000);
    mixer.echoReference().take(echo.data(), 16000);
    const double played = rms(out.data(), 16000);
    // A global volume applied both in the stream and in the mixer would give 0.125 here, and one
    // applied nowhere 0.5; both are far outside the tolerance.
    EXPECT_NEAR(played / rms(reinterpret_cast<const qint16*>(full.constData()), 16000), 0.25, 0.01)
        << "stream volume 0.5 times global volume 0.5";
    // Sound fed to the reference by both the playback and the mixer would be about twice as loud
    // as what was played.
    EXPECT_NEAR(rms(echo.data(), 16000), played, played * 0.01) << "the reference is what was played";
}

TEST(AudioMixerFormat, SoundOfAnotherFormatIsConvertedToTheMixersAndPlaysAtItsLength) {
    AudioMixer mixer(nullptr, 48000, 2);
    mixer.echoReference().setActive(true);
    auto output = mixer.createOutput();
    // The whole second is written in one go, so the bound has to exceed 1000 ms or the oldest part
    // would be dropped.
    output->setMaxQueuedMs(2000);
    output->write(tone(440, 10000, 16000), kRate, 1); // one second of 16 kHz mono
    EXPECT_NEAR(output->bufferedMs(), 1000, 20);
    std::vector<qint16> out = mixed(mixer, 48000);
    double left = 0;
    int differ = 0;
    // The first and last 100 ms, 4800 frames each, are left out so that the edges of the
    // conversion do not affect the level. That leaves 38400 frames, and a sine of amplitude 10000
    // has an RMS of about 7071.
    for (int i = 4800; i < 43200; ++i) {
        left += double(out[size_t(2 * i)]) * out[size_t(2 * i)];
        differ += out[size_t(2 * i)] != out[size_t(2 * i + 1)];
    }
    EXPECT_EQ(differ, 0) << "mono plays on both channels";
    EXPECT_NEAR(std::sqrt(left / 38400), 10000 / std::sqrt(2.0), 300) << "at its level";

    // The reference is read at 16 kHz mono whatever the mixer's format, so the second that took
    // 48000 stereo frames is 16000 samples here.
    std::vector<qint16> reference(16000);
    mixer.echoReference().take(reference.data(), 16000);
    double echo = 0;
    for (int i = 1600; i < 14400; ++i)
        echo += double(reference[size_t(i)]) * reference[size_t(i)];
    EXPECT_NEAR(std::sqrt(echo / 12800), 10000 / std::sqrt(2.0), 300)
        << "the echo reference hears it as played";
}

} // namespace
