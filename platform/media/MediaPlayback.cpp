/*
 * Plays a live stream's sound and picture: tags are queued on the caller's thread, decoded on a
 * worker thread, and then written to the audio output or posted back as video frames. Queues that
 * fall too far behind lose old tags, sound from the front and video up to the next key frame, so
 * delay stays bounded. Both threads work on one shared core, with locks for the queues and the
 * notice target and atomics for settings and counters. Calls queued to the worker hold the core,
 * so it outlives the playback object, whose destructor waits for no decoder.
 */
#include "platform/media/MediaPlayback.h"
#include "platform/media/Libav.h"

#include "platform/LogSink.h"
#include "platform/media/AudioTagDecoder.h"
#include "platform/media/EchoReference.h"
#include "platform/media/GlobalVolume.h"
#include "platform/media/VideoTagDecoder.h"

#include <QMutex>
#include <QThread>
#include <QVideoSink>

#include <atomic>
#include <chrono>
#include <cmath>
#include <deque>
#include <vector>

namespace vexa::platform::media {

namespace {
// A steady clock, so a change of the system time cannot distort the measured delay.
qint64 monotonicMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Time stamps are 32-bit and may wrap; the span between two is taken modulo 2^32.
qint64 span(quint32 from, quint32 to) {
    // From 4294967290 to 10 this gives 16, across the wrap. A stamp older than `from` gives a
    // negative span, which never counts as being behind.
    return qint32(to - from);
}

// The frame type is the high half of the first byte: 0x17 gives 1, a key frame, and 0x27 gives 2.
// The H.264 configuration passes this test as well, so pushVideo tells it apart first.
bool isKeyFrame(const QByteArray& tag) {
    return !tag.isEmpty() && (quint8(tag.at(0)) >> 4) == 1;
}

// The H.264 configuration: the decoder needs it whatever is dropped around it.
bool isSequenceHeader(const QByteArray& tag) {
    // Low half 7 is H.264, and a second byte of 0 marks the configuration, as in 0x17 0x00.
    return tag.size() >= 2 && (quint8(tag.at(0)) & 0x0f) == 7 && tag.at(1) == 0;
}
} // namespace

struct MediaPlayback::Core {
    struct Tag {
        quint32 timestamp = 0;
        QByteArray data;
        qint64 arrivedMs = 0; // monotonic
        // Numbered from one counter across both queues, so drain() can merge them again.
        qint64 order = 0;
    };

    std::unique_ptr<IAudioOutput> output;
    std::shared_ptr<GlobalVolume> globalVolume;
    // Not owned: the worker may use it until its last tag is done, even after the playback is
    // gone.
    EchoReference* echo = nullptr;
    std::unique_ptr<AudioTagDecoder> audio;
    std::unique_ptr<VideoTagDecoder> video;
    QThread* thread = nullptr;
    QObject* worker = nullptr;

    // Guards both queues, `drainScheduled`, `stopping` and the `order` counter.
    QMutex queueMutex;
    std::deque<Tag> audioQueue;
    std::deque<Tag> videoQueue;
    // True from the moment a drain is posted until it finds nothing more to do, so there is at
    // most one at a time.
    bool drainScheduled = false;
    bool stopping = false;
    qint64 order = 0;

    // Notices go to the playback's main-thread object while it lives.
    QMutex noticeMutex;
    QObject* main = nullptr;
    MediaPlayback* owner = nullptr;

    // Read and written across threads without a lock. Each value is sound by itself, but info()
    // may combine values from slightly different moments.
    std::atomic<double> volume{1.0};
    std::atomic<int> bufferMs{0};
    std::atomic<bool> receiveVideo{true};
    std::atomic<qint64> samplesDecoded{0};
    std::atomic<qint64> framesDecoded{0};
    std::atomic<qint64> audioBytes{0};
    // Time stamps are unsigned, so -1 can stand for "no sound yet".
    std::atomic<qint64> firstAudioMs{-1};
    std::atomic<qint64> lastAudioMs{-1};
    std::atomic<qint64> audioDropped{0};
    std::atomic<qint64> videoDropped{0};
    std::atomic<double> addedAudioDelayMs{0};
    std::atomic<double> outputBufferMs{0};
    std::atomic<qint64> underruns{0};
    std::atomic<bool> audioErrorReported{false};
    std::atomic<bool> videoErrorReported{false};
    std::atomic<int> width{0}, height{0};

    // Worker only.
    SwrContext* echoSwr = nullptr;
    // The format `echoSwr` was built for.
    int echoRate = 0, echoChannels = 0;
    qint64 echoCursor = -1;

    ~Core() { swr_free(&echoSwr); }

    // The lock covers both the check and the posting, so the destructor cannot clear `main` in
    // between.
    void post(std::function<void(MediaPlayback&)> notice) {
        QMutexLocker lock(&noticeMutex);
        if (!main) return;
        // Delivered on the main thread only while `main`, a member of the owner, lives.
        MediaPlayback* o = owner;
        QMetaObject::invokeMethod(
            main, [o, notice = std::move(notice)] { notice(*o); }, Qt::QueuedConnection);
    }

    // Ten bad tags in a row give one report; the next good tag clears the flag, and a later
    // failure is reported again.
    void reportError(const QString& text, std::atomic<bool>& reported) {
        // One report per run of failures: a broken stream would otherwise flood the main loop.
        if (reported.exchange(true)) return;
        post([text](MediaPlayback& p) {
            if (p.errorListener_) p.errorListener_(text);
        });
    }

    // Runs on the worker until the queues are empty or the playback stops. The lock is held just
    // to take a tag.
    void drain() {
        for (;;) {
            Tag tag;
            bool isAudio = false;
            {
                QMutexLocker lock(&queueMutex);
                if (stopping || (audioQueue.empty() && videoQueue.empty())) {
                    // Cleared under the lock that saw the queues empty: a tag pushed right after
                    // finds it false and posts a new drain, so none is left lying.
                    drainScheduled = false;
                    return;
                }
                // In the order they arrived.
                isAudio = videoQueue.empty() ||
                          (!audioQueue.empty() && audioQueue.front().order < videoQueue.front().order);
                // With sound numbered 7 and video numbered 5 in front, the video goes first.
                std::deque<Tag>& q = isAudio ? audioQueue : videoQueue;
                tag = std::move(q.front());
                q.pop_front();
            }
            // Decoded with the lock released, so a slow decoder does not hold up the pushing
            // thread.
            if (isAudio)
                decodeAudio(tag);
            else
                decodeVideo(tag.data);
        }
    }

    void decodeAudio(const Tag& tag) {
        AudioTagDecoder::Output out;
        if (!audio->decode(tag.data, out)) {
            reportError(audio->error(), audioErrorReported);
            return;
        }
        audioErrorReported = false;
        // A tag can decode well and still carry no sound.
        if (out.samples == 0) return;
        samplesDecoded += out.samples;
        // An output that mixes globally gets neither the global volume nor the echo feed from
        // here.
        const bool mixed = output && output->mixesGlobally();
        const double gain = volume.load() * (globalVolume && !mixed ? globalVolume->volume() : 1.0);
        // Volumes of 0.5 and 0.5 give a gain of 0.25, and a sample of 1000 becomes 250. From 0.999
        // up the samples stay as they are, so a volume above 1 does not amplify and cannot
        // overflow 16 bits.
        if (gain < 0.999) {
            auto* s = reinterpret_cast<qint16*>(out.pcm.data());
            const qsizetype n = out.pcm.size() / 2;
            for (qsizetype i = 0; i < n; ++i)
                s[i] = qint16(std::lround(s[i] * gain));
        }
        // Without an output, sound is still decoded and counted, but goes nowhere.
        if (!output) return;
        // The output keeps no more than the buffer time and its margin beyond its device's buffer.
        output->setMaxQueuedMs(bufferMs + kOutputMarginMs);
        output->write(out.pcm, out.sampleRate, out.channels);
        // What the client adds to the sound's delay: the tag's wait here and in the decoder, and what
        // the output holds before these samples are heard.
        const double buffered = output->bufferedMs();
        // 1024 samples at 44100 Hz last about 23 ms. If the output then holds 120 ms, about 97 ms
        // play before these samples; with a wait of 15 ms the added delay is 112 ms.
        const double samplesMs = out.sampleRate > 0 ? out.samples * 1000.0 / out.sampleRate : 0;
        const double ahead = std::max(0.0, buffered - samplesMs);
        outputBufferMs = buffered;
        underruns = output->underruns();
        addedAudioDelayMs = double(monotonicMs() - tag.arrivedMs) + ahead;
        // The echo reference runs at 16 kHz, 16 samples to the millisecond, so 97 ms ahead are
        // 1552 samples.
        if (!mixed && echo && echo->active())
            feedEcho(out.pcm, out.sampleRate, out.channels, int(ahead * 16));
    }

    void feedEcho(const QByteArray& pcm, int rate, int channels, int aheadSamples) {
        // The converter is kept from tag to tag, since it may hold back samples for the next call;
        // a new rate or channel count needs a new one.
        if (!echoSwr || echoRate != rate || echoChannels != channels) {
            swr_free(&echoSwr);
            echoSwr = s16Converter(rate, channels, 16000, 1);
            echoRate = rate;
            echoChannels = channels;
            // This tag is then not fed; the next one tries again, because `echoSwr` is still null.
            if (!echoSwr) return;
        }
        // Samples per channel: 4096 bytes of stereo are 1024.
        const int inSamples = int(pcm.size() / 2 / channels);
        // An upper bound, so the converted sound fits; `got` is the real count.
        QByteArray mono(qsizetype(swr_get_out_samples(echoSwr, inSamples)) * 2, '\0');
        auto* dst = reinterpret_cast<uint8_t*>(mono.data());
        const auto* src = reinterpret_cast<const uint8_t*>(pcm.constData());
        const int got = swr_convert(echoSwr, &dst, int(mono.size() / 2), &src, inSamples);
        if (got > 0)
            echo->feed(echoCursor, reinterpret_cast<const qint16*>(mono.constData()), got, aheadSamples);
    }

    void decodeVideo(const QByteArray& tag) {
        // Asked again here, for tags that were queued before video was switched off.
        if (!receiveVideo) return;
        QList<QVideoFrame> frames;
        if (!video->decode(tag, frames)) {
            reportError(video->error(), videoErrorReported);
            return;
        }
        videoErrorReported = false;
        for (const QVideoFrame& f : std::as_const(frames)) {
            ++framesDecoded;
            const QSize size = f.size();
            // The size starts at 0 by 0, so the first frame counts as a change.
            const bool changed = size.width() != width || size.height() != height;
            width = size.width();
            height = size.height();
            // The listener hears of a new size before the sink gets the first frame that has it.
            post([f, changed, size](MediaPlayback& p) {
                if (changed && p.dimensionListener_) p.dimensionListener_(size);
                if (p.sink_) p.sink_->setVideoFrame(f);
            });
        }
    }
};

MediaPlayback::MediaPlayback(std::unique_ptr<IAudioOutput> output, std::shared_ptr<GlobalVolume> volume,
                             EchoReference* echo)
    : MediaPlayback(std::move(output), std::unique_ptr<AudioTagDecoder>(),
                    std::unique_ptr<VideoTagDecoder>()) {
    // The thread already runs, but it does not touch the core before a push posts a drain, so
    // these can still be set.
    core_->globalVolume = std::move(volume);
    core_->echo = echo;
}

// A null decoder is replaced by the default one.
MediaPlayback::MediaPlayback(std::unique_ptr<IAudioOutput> output, std::unique_ptr<AudioTagDecoder> audio,
                             std::unique_ptr<VideoTagDecoder> video)
    : core_(std::make_shared<Core>()) {
    core_->output = std::move(output);
    core_->audio = audio ? std::move(audio) : std::make_unique<AudioTagDecoder>();
    core_->video = video ? std::move(video) : std::make_unique<VideoTagDecoder>();
    core_->main = &main_;
    core_->owner = this;
    // Neither this nor the worker has a parent: an object with one cannot be moved to another
    // thread, and both delete themselves at the end.
    core_->thread = new QThread;
    core_->worker = new QObject;
    core_->thread->setObjectName(QStringLiteral("media-decode"));
    core_->worker->moveToThread(core_->thread);
    // The worker object and the thread go when the thread has finished, so a close never waits for
    // a decoder.
    QObject::connect(core_->thread, &QThread::finished, core_->worker, &QObject::deleteLater);
    QObject::connect(core_->thread, &QThread::finished, core_->thread, &QObject::deleteLater);
    core_->thread->start();
}

MediaPlayback::~MediaPlayback() {
    {
        QMutexLocker lock(&core_->queueMutex);
        // A running drain finishes the tag in hand, sees this and returns.
        core_->stopping = true;
        core_->audioQueue.clear();
        core_->videoQueue.clear();
    }
    {
        QMutexLocker lock(&core_->noticeMutex);
        // Past this lock no new notice can be posted, and Qt discards those still waiting for
        // `main_` when it is destroyed.
        core_->main = nullptr;
        core_->owner = nullptr;
    }
    endAudioDropRun();
    // The output was made on the worker thread and goes there, after the tag in hand, if any; the
    // caller does not wait for it.
    QMetaObject::invokeMethod(
        core_->worker,
        [core = core_] {
            core->output.reset();
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
}

void MediaPlayback::setVolume(double volume) {
    core_->volume = volume;
}

void MediaPlayback::setReceiveVideo(bool on) {
    core_->receiveVideo = on;
}

void MediaPlayback::setBufferTime(double seconds) {
    // 0.1 s gives 100 ms and 90 s is held to 60000 ms; zero, negative, infinite and NaN values
    // give 0.
    bufferMs_ = std::isfinite(seconds) && seconds > 0 ? int(std::lround(std::min(seconds, 60.0) * 1000)) : 0;
    // The pushing side reads `bufferMs_`, the worker this atomic copy.
    core_->bufferMs = bufferMs_;
}

void MediaPlayback::pushAudio(quint32 timestamp, const QByteArray& tag) {
    core_->audioBytes += tag.size();
    if (core_->firstAudioMs < 0) core_->firstAudioMs = timestamp;
    core_->lastAudioMs = timestamp;
    qint64 dropped = 0;
    {
        QMutexLocker lock(&core_->queueMutex);
        auto& q = core_->audioQueue;
        q.push_back({timestamp, tag, monotonicMs(), core_->order++});
        const qint64 keepMs = bufferMs_ + kAudioMarginMs;
        // The newest tag always stays. If `keepMs` is 500 and tags 1000 and 1300 wait when 1600
        // arrives, the first is 600 behind and goes, while the second, 300 behind, is kept.
        while (q.size() > 1 &&
               (q.size() > size_t(kMaxAudioTags) || span(q.front().timestamp, timestamp) > keepMs)) {
            q.pop_front();
            ++dropped;
        }
    }
    if (dropped) {
        core_->audioDropped += dropped;
        audioRunDropped_ += dropped;
    } else {
        // The first push that drops nothing ends the run, which gives one log line for the run and
        // not one per tag.
        endAudioDropRun();
    }
    schedule();
}

void MediaPlayback::endAudioDropRun() {
    if (audioRunDropped_ == 0) return;
    LogSink::log(QStringLiteral("played sound fell behind its decoder: dropped the oldest %1 tags")
                     .arg(audioRunDropped_));
    audioRunDropped_ = 0;
}

void MediaPlayback::logVideoResumed() {
    LogSink::log(
        QStringLiteral("played video fell behind its decoder: dropped %1 frames, went on at a key frame")
            .arg(videoRunDropped_));
    videoRunDropped_ = 0;
}

// Later frames build on earlier ones, so video cannot lose single tags as sound does: after a
// drop, tags are refused until a key frame comes.
void MediaPlayback::pushVideo(quint32 timestamp, const QByteArray& tag) {
    if (!core_->receiveVideo) return;
    const bool header = isSequenceHeader(tag);
    if (waitingForKey_ && !header) {
        if (!isKeyFrame(tag)) {
            ++core_->videoDropped;
            ++videoRunDropped_;
            return;
        }
        waitingForKey_ = false;
        logVideoResumed();
    }
    bool behind = false;
    {
        QMutexLocker lock(&core_->queueMutex);
        auto& q = core_->videoQueue;
        // A configuration tag never sets off a drop, and an empty queue is never behind.
        behind = !q.empty() && !header &&
                 (q.size() >= size_t(kMaxVideoTags) ||
                  span(q.front().timestamp, timestamp) > bufferMs_ + kVideoMarginMs);
        if (behind) {
            // All that is queued goes but the decoder's configuration; the picture goes on at the next
            // key frame, which may be this one.
            std::deque<Core::Tag> kept;
            for (Core::Tag& t : q) {
                if (isSequenceHeader(t.data)) kept.push_back(std::move(t));
            }
            const qint64 dropped = qint64(q.size() - kept.size());
            core_->videoDropped += dropped;
            videoRunDropped_ += dropped;
            q.swap(kept);
        }
        if (!behind || isKeyFrame(tag)) q.push_back({timestamp, tag, monotonicMs(), core_->order++});
    }
    // If a configuration and 31 frames wait when an ordinary frame finds the queue behind, the 31
    // go and so does this one: 32 dropped, and the wait begins. Had it been a key frame, it would
    // be queued and play on at once.
    if (behind && !isKeyFrame(tag)) {
        waitingForKey_ = true;
        ++core_->videoDropped;
        ++videoRunDropped_;
    } else if (behind) {
        logVideoResumed();
    }
    schedule();
}

void MediaPlayback::schedule() {
    {
        QMutexLocker lock(&core_->queueMutex);
        if (core_->drainScheduled || core_->stopping ||
            (core_->audioQueue.empty() && core_->videoQueue.empty()))
            return;
        // Set before the lock is released, so a burst of pushes posts a single drain.
        core_->drainScheduled = true;
    }
    QMetaObject::invokeMethod(
        core_->worker, [core = core_] { core->drain(); }, Qt::QueuedConnection);
}

// Drops the waiting sound but leaves the video; these tags are not counted as dropped. The
// output's part is queued behind any running drain, so sound from a tag in hand is written first
// and then cleared as well.
void MediaPlayback::resetAudio() {
    {
        QMutexLocker lock(&core_->queueMutex);
        core_->audioQueue.clear();
    }
    QMetaObject::invokeMethod(
        core_->worker,
        [core = core_] {
            // The arrow calls the output's own reset and keeps the object, unlike the destructor's
            // `output.reset()`, which destroys it.
            if (core->output) core->output->reset();
        },
        Qt::QueuedConnection);
}

LiveStreamInfo MediaPlayback::info() const {
    LiveStreamInfo i;
    const Core& c = *core_;
    i.audioSamplesDecoded = c.samplesDecoded;
    i.videoFramesDecoded = c.framesDecoded;
    i.videoSize = QSize(c.width, c.height);
    i.audioTagsDropped = c.audioDropped;
    i.videoTagsDropped = c.videoDropped;
    i.addedAudioDelayMs = c.addedAudioDelayMs;
    i.bufferLength = c.outputBufferMs / 1000.0;
    i.audioUnderruns = c.underruns;
    // Bytes are counted at the push, so dropped tags are included: 40000 bytes between stamps 1000
    // and 6000 give 8000 a second. After a single tag the span is 0 and no rate is set.
    const qint64 span = c.lastAudioMs - c.firstAudioMs;
    if (c.firstAudioMs >= 0 && span > 0) i.audioBytesPerSecond = double(c.audioBytes) * 1000.0 / double(span);
    return i;
}

} // namespace vexa::platform::media
