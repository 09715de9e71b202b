/*
 * Exercises the microphones, the playback chain and the shared sound output on a private
 * PulseAudio server, so the result does not depend on the machine's own sound setup. The server is
 * started once for the suite, while each test gets its own device object. Two tests close the
 * loop: generated tones are played, a capture on the loop source collects what the output plays,
 * and the recording is then measured by zero crossings or by the power at single frequencies.
 * Playing and capturing run in real time, so the tests wait by spinning the event loop, which also
 * drives their pacing timers.
 */
#include "platform/media/QtMediaDevices.h"
#include "platform/media/AudioMixer.h"
#include "platform/media/MediaPlayback.h"
#include "platform/media/SpeexVoiceEncoder.h"
#include "support/media/PlainMicrophone.h"
#include "support/media/PrivatePulseAudio.h"

#include <gtest/gtest.h>

#include <QMediaDevices>
#include <QMutex>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <cmath>

using namespace vexa::platform::media;
using vexa::test::PrivatePulseAudio;

namespace {

class QtMediaDevicesTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        pulse = new PrivatePulseAudio;
        started = pulse->start();
        // The error is kept because SetUp reports it, so each test fails with the reason instead
        // of running without a server.
        if (!started) startError = pulse->error().toStdString();
    }
    static void TearDownTestSuite() {
        delete pulse;
        pulse = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(started) << startError; }

    // Returns a null device when no id contains the part, so callers check isNull before
    // capturing.
    static QAudioDevice input(const QByteArray& idPart) {
        for (const QAudioDevice& d : QMediaDevices::audioInputs())
            if (d.id().contains(idPart)) return d;
        return {};
    }

    static inline PrivatePulseAudio* pulse = nullptr;
    static inline bool started = false;
    static inline std::string startError;
    // Built with the fixture, which happens after SetUpTestSuite has started the server.
    QtMediaDevices devices;
};

TEST_F(QtMediaDevicesTest, GivesOneMicrophonePerDeviceAndItsEchoCancellingVariant) {
    ASSERT_FALSE(devices.microphoneNames().isEmpty());
    IMicrophone* plain = devices.microphone();
    IMicrophone* enhanced = devices.enhancedMicrophone();
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(enhanced, nullptr);
    EXPECT_EQ(devices.microphone(), plain) << "kept for the life of the devices";
    EXPECT_NE(enhanced, plain);
    EXPECT_FALSE(plain->isEnhanced());
    EXPECT_TRUE(enhanced->isEnhanced());
    EXPECT_TRUE(enhanced->settings().useEchoSuppression);
    // An unknown index or name gives null and does not fall back to the default device.
    EXPECT_EQ(devices.microphone(99), nullptr);
    EXPECT_EQ(devices.camera("99"), nullptr);
    if (devices.cameraNames().isEmpty()) {
        EXPECT_EQ(devices.camera(), nullptr);
    }
}

TEST_F(QtMediaDevicesTest, PlayedSoundReachesTheOutputDeviceAndCaptureHearsIt) {
    // The loop source hears what the output plays: a 440 Hz Speex tone through the whole
    // playback chain, captured again at 16 kHz mono.
    const QAudioDevice monitor = input("vexa_loop");
    // The list of input ids is built only when the assertion fails, to show what was there
    // instead.
    ASSERT_FALSE(monitor.isNull()) << [] {
        std::string ids;
        for (const QAudioDevice& d : QMediaDevices::audioInputs())
            ids += d.id().toStdString() + " ";
        return ids;
    }();
    QtMicrophone capture(monitor, 0, false);
    QMutex mutex;
    QByteArray heard;
    // The listener and the waiting code share the buffer under the mutex, because frames may be
    // delivered on another thread.
    const int id = capture.addFrameListener([&](const QByteArray& pcm) {
        QMutexLocker lock(&mutex);
        heard.append(pcm);
    });

    SpeexVoiceEncoder encoder;
    encoder.apply(vexa::test::plainMicrophone());
    // Three seconds of 16-bit mono: 48000 samples in 96000 bytes. The amplitude of 16000 is about
    // half of full scale, so nothing clips.
    QByteArray tone(16000 * 2 * 3, '\0');
    auto* s = reinterpret_cast<qint16*>(tone.data());
    for (int i = 0; i < 16000 * 3; ++i)
        s[i] = qint16(16000 * std::sin(2 * M_PI * 440 * i / 16000.0));
    const auto packets = encoder.encode(tone);

    MediaPlayback playback(devices.createAudioOutput());
    int next = 0;
    QTimer pace;
    QObject::connect(&pace, &QTimer::timeout, [&] {
        // A frame a tick after a short lead, about as a live stream arrives.
        for (int k = 0; k < (next == 0 ? 5 : 1) && next < packets.size(); ++k, ++next)
            playback.pushAudio(packets[next].timestamp, packets[next].tag);
    });
    pace.start(20);
    // Done once the last packet is handed over and a full second, 32000 bytes, has been captured.
    // The wait has to run the event loop, or the timer that feeds the playback would never fire.
    const bool done = QTest::qWaitFor(
        [&] {
            QMutexLocker lock(&mutex);
            return next >= packets.size() && heard.size() >= 16000 * 2;
        },
        20000);
    pace.stop();
    // Removed before the assertion can return, since the listener holds references to the local
    // buffer and mutex.
    capture.removeFrameListener(id);
    ASSERT_TRUE(done);

    QMutexLocker lock(&mutex);
    const auto* h = reinterpret_cast<const qint16*>(heard.constData());
    const qsizetype n = heard.size() / 2;
    double sum = 0;
    qint64 crossings = 0, loud = 0;
    // Measures the tone without knowing where it starts. Samples above 1000 count as loud and give
    // the tone's duration, and a sign change counts only with a jump over 200, which leaves out
    // faint noise around zero. With 8000 loud samples, or half a second, a 440 Hz tone gives about
    // 440 crossings, hence 880 a second.
    for (qsizetype i = 1; i < n; ++i) {
        sum += double(h[i]) * h[i];
        if (std::abs(h[i]) > 1000) ++loud;
        if ((h[i - 1] < 0) != (h[i] < 0) && std::abs(h[i] - h[i - 1]) > 200) ++crossings;
    }
    ASSERT_GT(loud, 8000) << "at least half a second of tone was heard, of " << n;
    // In the loud part, 440 Hz crosses zero 880 times a second.
    const double perSecond = double(crossings) / (double(loud) / 16000.0);
    EXPECT_NEAR(perSecond, 880, 120);
    // The RMS level as a part of full scale. It is taken over the whole recording, so silence
    // before the tone lowers it.
    EXPECT_GT(std::sqrt(sum / double(n)) / 32768.0, 0.05);
}

// Goertzel power of one frequency in 16 kHz mono samples, per sample.
double powerAt(const qint16* s, qsizetype n, double hz) {
    const double k = 2 * std::cos(2 * M_PI * hz / 16000.0);
    double a = 0, b = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const double c = s[i] + k * a - b;
        b = a;
        a = c;
    }
    return (a * a + b * b - k * a * b) / double(n);
}

// Played streams share one output of the process: while two streams play, the sound server has
// one playback stream of ours, and what it plays is the sum of both.
TEST_F(QtMediaDevicesTest, TwoPlayedStreamsAreHeardTogetherThroughOneDeviceOutput) {
    const QAudioDevice monitor = input("vexa_loop");
    ASSERT_FALSE(monitor.isNull());
    QtMicrophone capture(monitor, 0, false);
    QMutex mutex;
    QByteArray heard;
    const int id = capture.addFrameListener([&](const QByteArray& pcm) {
        QMutexLocker lock(&mutex);
        heard.append(pcm);
    });

    // What the sound server plays for this process.
    const auto playbackStreams = [&] {
        QProcess pactl;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Without this pactl would ask the user's own sound server.
        env.insert(QStringLiteral("PULSE_SERVER"), pulse->server());
        pactl.setProcessEnvironment(env);
        pactl.start(QStringLiteral("pactl"),
                    {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
        // The value -1 matches neither expected count, so a pactl that is missing or hangs fails
        // the check instead of passing as no streams.
        if (!pactl.waitForFinished(10000)) return qsizetype(-1);
        const QByteArray out = pactl.readAllStandardOutput().trimmed();
        // Splitting empty text still gives one part, so empty output is counted as 0 separately.
        return out.isEmpty() ? qsizetype(0) : out.split('\n').size();
    };

    auto low = devices.createAudioOutput();
    auto high = devices.createAudioOutput();
    QTest::qWait(200);
    EXPECT_EQ(playbackStreams(), 0) << "streams without sound (a camera) open no device";
    const int chunk = 320; // 20 ms
    int sent = 0;
    QTimer pace;
    QObject::connect(&pace, &QTimer::timeout, [&] {
        for (int k = 0; k < (sent == 0 ? 3 : 1); ++k, sent += chunk) {
            QByteArray a(chunk * 2, '\0'), b(chunk * 2, '\0');
            auto* sa = reinterpret_cast<qint16*>(a.data());
            auto* sb = reinterpret_cast<qint16*>(b.data());
            // The phase runs on from sent, so consecutive chunks join without a click that would
            // spread power to other frequencies. Two amplitudes of 8000 add up to 16000 at most,
            // which fits in 16 bits.
            for (int i = 0; i < chunk; ++i) {
                sa[i] = qint16(8000 * std::sin(2 * M_PI * 440 * (sent + i) / 16000.0));
                sb[i] = qint16(8000 * std::sin(2 * M_PI * 1250 * (sent + i) / 16000.0));
            }
            low->write(a, 16000, 1);
            high->write(b, 16000, 1);
        }
    });
    pace.start(20);
    QTest::qWait(500);
    EXPECT_EQ(playbackStreams(), 1) << "one playback stream for two played streams";

    const bool done = QTest::qWaitFor(
        [&] {
            QMutexLocker lock(&mutex);
            return heard.size() >= 16000 * 2 * 2;
        },
        20000);
    pace.stop();
    capture.removeFrameListener(id);
    ASSERT_TRUE(done);
    QMutexLocker lock(&mutex);
    const auto* h = reinterpret_cast<const qint16*>(heard.constData());
    const qsizetype n = heard.size() / 2;
    // Nothing plays at 800 Hz, so its power serves as the noise floor. If only one stream got
    // through, the other's comparison would fail.
    const double p440 = powerAt(h, n, 440), p1250 = powerAt(h, n, 1250), p800 = powerAt(h, n, 800);
    EXPECT_GT(p440, 100 * p800) << "the low stream is heard";
    EXPECT_GT(p1250, 100 * p800) << "and the high one with it";
}

// The output tells when it ran dry: sound that stops is one drop-out, a reset (a pause) none; what it
// queues stays under its bound on top of the device's own buffer.
TEST_F(QtMediaDevicesTest, TheSoundOutputCountsItsDropOutsAndBoundsItsQueue) {
    auto output = devices.createAudioOutput();
    const QByteArray tenthOfASecond(16000 * 2 / 10, '\x10');
    output->setMaxQueuedMs(20);
    // Five writes make 500 ms against a queue bound of 20 ms, so most of it has to be dropped.
    for (int i = 0; i < 5; ++i)
        output->write(tenthOfASecond, 16000, 1);
    EXPECT_LE(output->bufferedMs(), AudioMixer::kDeviceBufferMs + 20 + 1)
        << "half a second written at once keeps only the newest part";
    EXPECT_EQ(output->underruns(), 0);
    // After the sound ends the output stays idle, and that must count once, not again for as long
    // as it is silent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return output->underruns() == 1; }, 10000)) << "it ran dry once";

    output->write(tenthOfASecond, 16000, 1);
    output->reset();
    output->write(tenthOfASecond, 16000, 1);
    EXPECT_EQ(output->underruns(), 1) << "a reset goes idle too, and is not a drop-out";
    // The sound written after the reset ends by itself, so this one is a drop-out and raises the
    // count to 2.
    ASSERT_TRUE(QTest::qWaitFor([&] { return output->underruns() == 2; }, 10000));
}

} // namespace
