#include "platform/media/MediaPlayback.h"
#include "platform/media/AudioTagDecoder.h"
#include "platform/media/VideoTagDecoder.h"
#include "support/LogCapture.h"
#include "support/Spin.h"
#include "support/media/RecordingAudioOutput.h"

#include <gtest/gtest.h>

#include <QMutex>
#include <QWaitCondition>

#include <cmath>
#include <memory>

using namespace vexa::platform::media;
using vexa::test::LogCapture;
using vexa::test::RecordingAudioOutput;
using vexa::test::spinUntil;

namespace {

// Holds every decode until opened: a decoder slower than real time, as slow as the test likes.
class Gate {
public:
    void pass(const QByteArray& tag) {
        QMutexLocker lock(&mutex_);
        ++entered_;
        changed_.wakeAll();
        while (!open_)
            changed_.wait(&mutex_);
        decoded_.append(tag);
    }
    void open() {
        QMutexLocker lock(&mutex_);
        open_ = true;
        changed_.wakeAll();
    }
    int entered() const {
        QMutexLocker lock(&mutex_);
        return entered_;
    }
    QList<QByteArray> decoded() const {
        QMutexLocker lock(&mutex_);
        return decoded_;
    }

private:
    mutable QMutex mutex_;
    QWaitCondition changed_;
    bool open_ = false;
    int entered_ = 0;
    QList<QByteArray> decoded_;
};

class GatedAudioDecoder final : public AudioTagDecoder {
public:
    explicit GatedAudioDecoder(std::shared_ptr<Gate> gate)
        : gate_(std::move(gate)) {}
    bool decode(const QByteArray& tag, Output& out) override {
        gate_->pass(tag);
        out.sampleRate = 16000;
        out.channels = 1;
        out.samples = 320;
        out.pcm = QByteArray(640, '\0');
        return true;
    }

private:
    std::shared_ptr<Gate> gate_;
};

class GatedVideoDecoder final : public VideoTagDecoder {
public:
    explicit GatedVideoDecoder(std::shared_ptr<Gate> gate)
        : gate_(std::move(gate)) {}
    bool decode(const QByteArray& tag, QList<QVideoFrame>&) override {
        gate_->pass(tag);
        return true;
    }

private:
    std::shared_ptr<Gate> gate_;
};

// A tag that names itself: the FLV header byte(s), then its number.
QByteArray audioTag(int n) {
    return QByteArray("\xb2") + QByteArray::number(n);
}
QByteArray videoTag(int n, bool key) {
    return QByteArray(key ? "\x17\x01" : "\x27\x01", 2) + QByteArray::number(n);
}
int number(const QByteArray& tag, int header) {
    return tag.mid(header).toInt();
}

struct Played {
    // A closed playback leaves its worker to finish the tag in hand on its own; the fixture lets it
    // go and waits until it is gone with its decoders, so nothing of it outlives the test.
    ~Played() {
        gate->open();
        playback.reset();
        spinUntil([&] { return gate.use_count() == 1; });
        vexa::test::drainEvents();
    }

    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
    RecordingAudioOutput* output = new RecordingAudioOutput;
    std::unique_ptr<MediaPlayback> playback = std::make_unique<MediaPlayback>(
        std::unique_ptr<IAudioOutput>(output), std::make_unique<GatedAudioDecoder>(gate),
        std::make_unique<GatedVideoDecoder>(gate));
};

TEST(MediaPlaybackQueue, SoundBehindItsDecoderKeepsOnlyTheBufferTimeAndTheNewestTags) {
    LogCapture log;
    Played p;
    p.playback->setBufferTime(0.5);
    p.playback->pushAudio(0, audioTag(0));
    ASSERT_TRUE(spinUntil([&] { return p.gate->entered() == 1; })) << "the decoder holds the first tag";

    // Five seconds of 20 ms tags arrive while the decoder is stuck.
    for (int n = 1; n <= 250; ++n)
        p.playback->pushAudio(quint32(n * 20), audioTag(n));
    // 0.5 s of buffer and the margin: the tags of the last 600 ms (4400 to 5000 ms) stay.
    const int kept = (500 + MediaPlayback::kAudioMarginMs) / 20 + 1;
    EXPECT_EQ(p.playback->info().audioTagsDropped, 250 - kept);

    p.gate->open();
    ASSERT_TRUE(spinUntil([&] { return p.gate->decoded().size() == 1 + kept; }));
    const auto decoded = p.gate->decoded();
    EXPECT_EQ(number(decoded.first(), 1), 0);
    EXPECT_EQ(number(decoded.at(1), 1), 251 - kept) << "the oldest went, not the newest";
    EXPECT_EQ(number(decoded.last(), 1), 250);
    for (int i = 2; i < decoded.size(); ++i)
        EXPECT_EQ(number(decoded.at(i), 1), number(decoded.at(i - 1), 1) + 1)
            << "what is kept plays in order";

    // The decoder keeps up again: the run of drops ends with one line, and nothing more is dropped.
    p.playback->pushAudio(5020, audioTag(251));
    ASSERT_TRUE(spinUntil([&] { return p.gate->decoded().size() == 2 + kept; }));
    EXPECT_EQ(p.playback->info().audioTagsDropped, 250 - kept);
    EXPECT_EQ(log.lines.filter("played sound fell behind").size(), 1) << log.lines.join('\n').toStdString();
    EXPECT_TRUE(log.lines.filter("played sound fell behind").first().contains(QString::number(250 - kept)));
    EXPECT_GT(p.playback->info().audioSamplesDecoded, 0);
}

// Each decoded tag goes to the output at once, whole, and the output may queue only the buffer time
// and its margin beyond the device: a larger bound would keep a start-up burst on as lasting delay.
// Its drop-outs show in the stream's info.
TEST(MediaPlaybackQueue, EachTagIsWrittenAtOnceUnderTheBufferTimeAndTheOutputMargin) {
    const struct {
        double bufferTime;
        int maxQueuedMs;
    } cases[] = {{0, MediaPlayback::kOutputMarginMs}, {0.5, 500 + MediaPlayback::kOutputMarginMs}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bufferTime);
        Played p;
        p.gate->open();
        p.playback->setBufferTime(c.bufferTime);
        for (int n = 0; n < 3; ++n)
            p.playback->pushAudio(quint32(n * 20), audioTag(n));
        ASSERT_TRUE(spinUntil([&] { return p.output->writes().size() == 3; }));
        EXPECT_EQ(p.output->writes(), (QList<qsizetype>{640, 640, 640})) << "one tag's 20 ms per write";
        EXPECT_EQ(p.output->maxQueuedMs(), c.maxQueuedMs);
        p.output->underruns_ = 2;
        p.playback->pushAudio(60, audioTag(3));
        ASSERT_TRUE(spinUntil([&] { return p.playback->info().audioUnderruns == 2; }));
    }
}

TEST(MediaPlaybackQueue, VideoBehindItsDecoderGoesOnAtTheNextKeyFrameKeepingTheConfiguration) {
    LogCapture log;
    Played p;
    const QByteArray config("\x17\x00\x00\x00\x00\x01\x64", 7);
    p.playback->pushVideo(0, videoTag(0, true));
    ASSERT_TRUE(spinUntil([&] { return p.gate->entered() == 1; }));

    // Four seconds at 15 frames a second, a key frame every 15; a new configuration comes with frame 20.
    for (int n = 1; n <= 60; ++n) {
        if (n == 20) p.playback->pushVideo(quint32(n * 66), config);
        p.playback->pushVideo(quint32(n * 66), videoTag(n, n % 15 == 0));
    }
    p.gate->open();
    ASSERT_TRUE(
        spinUntil([&] { return p.playback->info().videoTagsDropped + p.gate->decoded().size() == 62; }));
    const auto decoded = p.gate->decoded();
    ASSERT_GE(decoded.size(), 3);
    EXPECT_EQ(number(decoded.first(), 2), 0);
    EXPECT_TRUE(decoded.contains(config)) << "the decoder's configuration is never dropped";
    // After a drop the picture goes on at a key frame: every frame decoded follows the one before it
    // or is a key frame.
    int last = 0;
    for (const QByteArray& tag : decoded) {
        if (tag == config) continue;
        const int n = number(tag, 2);
        if (n != last && n != last + 1) EXPECT_EQ(n % 15, 0) << "frame " << n << " after frame " << last;
        last = n;
    }
    EXPECT_EQ(last, 60);
    EXPECT_GT(p.playback->info().videoTagsDropped, 40) << "a stuck decoder does not let the queue grow";
    EXPECT_FALSE(log.lines.filter("played video fell behind").isEmpty());

    // Caught up, the next frames all play.
    for (int n = 61; n <= 64; ++n)
        p.playback->pushVideo(quint32(n * 66), videoTag(n, false));
    ASSERT_TRUE(spinUntil([&] { return number(p.gate->decoded().last(), 2) == 64; }));
    EXPECT_EQ(p.gate->decoded().size(), decoded.size() + 4);
}

TEST(MediaPlaybackQueue, ClosingAStreamBehindItsDecoderReturnsWithoutDecodingTheBacklog) {
    Played p;
    p.playback->setBufferTime(2);
    p.playback->pushAudio(0, audioTag(0));
    ASSERT_TRUE(spinUntil([&] { return p.gate->entered() == 1; }));
    for (int n = 1; n <= 100; ++n) {
        p.playback->pushAudio(quint32(n * 20), audioTag(n));
        p.playback->pushVideo(quint32(n * 20), videoTag(n, n % 10 == 0));
    }
    // The decoder is still stuck on the first tag: closing must not wait for it, nor for the rest.
    p.playback.reset();
    p.gate->open();
    // Let the worker finish the tag in hand and go.
    vexa::test::drainEvents();
    ASSERT_TRUE(spinUntil([&] { return p.gate->decoded().size() == 1; }));
    vexa::test::drainEvents();
    EXPECT_EQ(p.gate->decoded().size(), 1) << "nothing of the backlog is decoded after the close";
}

} // namespace
