#include "platform/media/AudioMixer.h"
#include "platform/media/Libav.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QIODevice>
#include <QMutex>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace vexa::platform::media {

namespace {

// One stream's decoded sound in the mixer's format, interleaved. Written by the stream's decoding
// thread, taken by the mixer's feed.
struct StreamQueue {
    QMutex mutex;
    std::vector<qint16> samples;
    size_t head = 0;      // first sample not yet mixed
    bool playing = false; // its sound is in what the device holds: running out now is a drop-out
    std::atomic<int> maxQueuedMs{AudioMixer::kBacklogMs};
    std::atomic<qint64> underruns{0};

    size_t queued() const { return samples.size() - head; }
    void dropOut() {
        if (playing) ++underruns;
        playing = false;
    }
};

constexpr int kEchoRate = 16000;

} // namespace

struct AudioMixer::Hub {
    Hub(DeviceSource source, int rate, int channels)
        : deviceSource(std::move(source))
        , rate(rate)
        , channels(channels) {}
    ~Hub() { swr_free(&echoSwr); }

    const DeviceSource deviceSource;
    const int rate;
    const int channels;
    const std::shared_ptr<GlobalVolume> volume = std::make_shared<GlobalVolume>();
    EchoReference echo;

    QMutex queuesMutex;
    std::vector<std::shared_ptr<StreamQueue>> queues;

    // The device's thread; guarded so that an output closing on a decoding thread and the mixer
    // going on the main thread do not cross.
    QMutex deviceMutex;
    QThread* thread = nullptr;
    QObject* worker = nullptr;
    // What the device holds, in frames, as its feed last saw it.
    std::atomic<int> deviceHeldFrames{0};

    // The sink is made and goes on the device thread; it is fed from there (the pump) and from the
    // decoding threads as their sound comes in, one at a time: a thread woken only to pass sound on
    // comes late on a busy machine, and then the device runs dry.
    QMutex feedMutex;
    std::unique_ptr<QAudioSink> sink;
    QIODevice* io = nullptr;
    std::vector<qint16> deviceOut;
    int expectedHeld = -1;        // what the device holds at the next feed if it plays nothing
    QElapsedTimer stalled;        // since the device last took nothing while holding sound
    bool dry = false;             // has run out: starts again with a lead
    QElapsedTimer waiting;        // since sound came for a dry device
    std::unique_ptr<QTimer> pump; // on the device thread
    bool finished = false;        // the mixer has gone: no device again
    std::atomic<bool> opening{false};

    // The mixing's own (one caller at a time).
    std::vector<qint32> sum;
    SwrContext* echoSwr = nullptr;
    qint64 echoCursor = -1;
    std::vector<qint16> echoMix;
    std::vector<qint16> echoMono;

    qint64 framesFor(int ms) const { return qint64(ms) * rate / 1000; }

    // The device opens with the first sound (feedDevice), so a stream without sound opens none.
    void add(const std::shared_ptr<StreamQueue>& q) {
        QMutexLocker lock(&queuesMutex);
        queues.push_back(q);
    }

    void remove(const StreamQueue* q) {
        bool last = false;
        {
            QMutexLocker lock(&queuesMutex);
            std::erase_if(queues, [q](const auto& e) { return e.get() == q; });
            last = queues.empty();
        }
        if (last) post([this] { syncDevice(); });
    }

    void post(std::function<void()> task) {
        QMutexLocker lock(&deviceMutex);
        if (!worker) return; // no device, or the mixer has gone
        QMetaObject::invokeMethod(worker, std::move(task), Qt::QueuedConnection);
    }

    // Opens or closes the device as outputs exist, decided on the device thread: an output closing
    // on a decoding thread and one made on the main thread may tell it in either order.
    void syncDevice() {
        bool any = false;
        {
            QMutexLocker lock(&queuesMutex);
            any = !queues.empty();
        }
        if (any)
            openDevice();
        else
            closeDevice();
        opening = false;
    }

    void openDevice() {
        if (finished) return;
        {
            QMutexLocker lock(&feedMutex);
            if (sink) return;
        }
        const QAudioDevice device = deviceSource();
        if (device.isNull()) return;
        QAudioFormat format;
        format.setSampleRate(rate);
        format.setChannelCount(channels);
        format.setSampleFormat(QAudioFormat::Int16);
        auto made = std::make_unique<QAudioSink>(device, format);
        made->setBufferSize(qsizetype(framesFor(kDeviceBufferMs)) * channels * 2);
        // Pushed, not pulled: the sink's own pull writes whole 20 ms periods only, and PulseAudio,
        // which asks for sound in smaller steps, then waits for ever with less than a period asked.
        QIODevice* started = made->start();
        if (!started) return;
        // The sink goes idle on its start and then only when it ran dry (told from the sound
        // server's thread, so queued here: connected after the start).
        QObject::connect(made.get(), &QAudioSink::stateChanged, made.get(), [this](QAudio::State state) {
            if (state == QAudio::IdleState) endDryStreams();
        });
        {
            QMutexLocker lock(&feedMutex);
            sink = std::move(made);
            io = started;
        }
        pump = std::make_unique<QTimer>();
        pump->setTimerType(Qt::PreciseTimer);
        QObject::connect(pump.get(), &QTimer::timeout, pump.get(), [this] { feedDevice(); });
        pump->start(kPumpMs);
        feedDevice();
    }

    void closeDevice() {
        pump.reset();
        std::unique_ptr<QAudioSink> gone;
        {
            QMutexLocker lock(&feedMutex);
            gone = std::move(sink);
            io = nullptr;
            deviceHeldFrames = 0;
            expectedHeld = -1;
            stalled.invalidate();
            dry = false;
            waiting.invalidate();
        }
        // Outside the lock: the sink's end runs the event loop.
        if (gone) gone->stop();
    }

    void feedDevice() {
        QMutexLocker lock(&feedMutex);
        if (!sink || !io) {
            if (!opening.exchange(true)) post([this] { syncDevice(); }); // tried again at the next sound
            return;
        }
        const int frameBytes = channels * 2;
        const int free = int(sink->bytesFree() / frameBytes);
        const int held = int(std::max<qsizetype>(0, sink->bufferSize() / frameBytes - free));
        deviceHeldFrames = held;
        if (held > 0 && held == expectedHeld) {
            if (!stalled.isValid()) stalled.start();
        } else {
            stalled.invalidate();
        }
        expectedHeld = held;
        if (free <= 0) return;
        // A device that ran dry starts again only once the sound has waited a little: live sound
        // comes in bursts, and what the device and the queues hold beyond one burst is all that
        // rides out a late one. (The first start needs none: a stream starts with a backlog.)
        if (dry) {
            if (!anyQueued()) return;
            if (!waiting.isValid()) waiting.start();
            if (waiting.elapsed() < kRestartMs) return;
            dry = false;
            waiting.invalidate();
        }
        int frames = framesToWrite(held, free);
        // The sound server starts a stream (and starts it again after it ran dry) only once it holds
        // a little more than a period; a short last sound would stay there unheard, so a device that
        // has taken nothing for a while is filled up, with silence where there is no sound.
        if (stalled.isValid() && stalled.elapsed() >= kStallMs) {
            frames = free;
            stalled.invalidate();
        }
        if (frames <= 0) return;
        deviceOut.resize(size_t(frames) * size_t(channels));
        mix(deviceOut.data(), frames, held);
        const qint64 written =
            io->write(reinterpret_cast<const char*>(deviceOut.data()), qint64(frames) * frameBytes);
        deviceHeldFrames = held + int(std::max<qint64>(0, written) / frameBytes);
        expectedHeld = deviceHeldFrames;
    }

    bool anyQueued() {
        QMutexLocker lock(&queuesMutex);
        for (const auto& q : queues) {
            QMutexLocker qlock(&q->mutex);
            if (q->queued() > 0) return true;
        }
        return false;
    }

    // The device ran dry: each playing stream with nothing in hand had a drop-out.
    void endDryStreams() {
        QMutexLocker feed(&feedMutex);
        QMutexLocker lock(&queuesMutex);
        for (const auto& q : queues) {
            QMutexLocker qlock(&q->mutex);
            if (q->queued() > 0 || !q->playing) continue;
            q->dropOut();
            dry = true; // not on the sink's own start, nor after a pause: only when sound ran out
        }
    }

    // As much as every stream with sound has in hand goes in at once. A playing stream that has run
    // out holds the others back while the device has enough to play; once it is about to run dry the
    // others go on without it (a drop-out of that stream alone). With nothing to play the device runs
    // dry: silence put ahead of a stream that starts would stay on as its delay.
    int framesToWrite(int held, int free) {
        QMutexLocker lock(&queuesMutex);
        size_t least = SIZE_MAX, most = 0;
        bool lagging = false;
        for (const auto& q : queues) {
            QMutexLocker qlock(&q->mutex);
            const size_t n = q->queued() / size_t(channels);
            if (n == 0) {
                lagging = lagging || q->playing;
                continue;
            }
            least = std::min(least, n);
            most = std::max(most, n);
        }
        if (most == 0) return 0;
        if (!lagging) return int(std::min<size_t>(least, size_t(free)));
        if (held > framesFor(kLowWaterMs)) return 0;
        for (const auto& q : queues) {
            QMutexLocker qlock(&q->mutex);
            if (q->queued() == 0) q->dropOut();
        }
        return int(std::min<size_t>(most, size_t(free)));
    }

    void mix(qint16* out, int frames, int aheadFrames) {
        const size_t n = size_t(frames) * size_t(channels);
        sum.assign(n, 0);
        {
            QMutexLocker lock(&queuesMutex);
            for (const auto& q : queues) {
                QMutexLocker qlock(&q->mutex);
                const size_t take = std::min(n, q->queued());
                if (take == 0) {
                    q->dropOut(); // passed over while it played
                    continue;
                }
                const qint16* s = q->samples.data() + q->head;
                for (size_t i = 0; i < take; ++i)
                    sum[i] += s[i];
                q->head += take;
                q->playing = true;
                if (take < n) q->dropOut();
                if (q->head == q->samples.size()) {
                    q->samples.clear();
                    q->head = 0;
                }
            }
        }
        const double gain = volume->volume();
        if (gain >= 0.999) {
            for (size_t i = 0; i < n; ++i)
                out[i] = qint16(std::clamp<qint32>(sum[i], -32768, 32767));
        } else {
            for (size_t i = 0; i < n; ++i)
                out[i] = qint16(std::clamp<qint32>(qint32(std::lrint(sum[i] * gain)), -32768, 32767));
        }
        if (echo.active()) feedEcho(out, frames, aheadFrames);
    }

    void feedEcho(const qint16* mixed, int frames, int aheadFrames) {
        const int ahead = int(qint64(aheadFrames) * kEchoRate / rate);
        const qint16* mono = mixed;
        if (channels == 2) {
            echoMix.resize(size_t(frames));
            for (size_t i = 0; i < size_t(frames); ++i)
                echoMix[i] = qint16((int(mixed[2 * i]) + int(mixed[2 * i + 1])) / 2);
            mono = echoMix.data();
        } else if (channels != 1) {
            return;
        }
        if (rate == kEchoRate) {
            echo.feed(echoCursor, mono, frames, ahead);
            return;
        }
        if (!echoSwr) echoSwr = s16Converter(rate, 1, kEchoRate, 1);
        if (!echoSwr) return;
        echoMono.resize(size_t(swr_get_out_samples(echoSwr, frames)));
        auto* dst = reinterpret_cast<uint8_t*>(echoMono.data());
        const auto* src = reinterpret_cast<const uint8_t*>(mono);
        const int got = swr_convert(echoSwr, &dst, int(echoMono.size()), &src, frames);
        if (got > 0) echo.feed(echoCursor, echoMono.data(), got, ahead);
    }
};

namespace {

class MixerOutput final : public IAudioOutput {
public:
    explicit MixerOutput(std::shared_ptr<AudioMixer::Hub> hub)
        : hub_(std::move(hub))
        , queue_(std::make_shared<StreamQueue>()) {
        hub_->add(queue_);
    }
    ~MixerOutput() override {
        hub_->remove(queue_.get());
        swr_free(&swr_);
    }

    void write(const QByteArray& pcm16, int sampleRate, int channels) override {
        if (sampleRate <= 0 || channels <= 0) return;
        const int inFrames = int(pcm16.size() / 2 / channels);
        if (inFrames <= 0) return;
        const int outChannels = hub_->channels;
        // The resampler changes the rate only (and folds more than two channels); mono and stereo
        // are mapped here, so a mono voice plays at its full level on both sides.
        const int kept = channels <= 2 ? channels : outChannels;
        const qint16* pcm = reinterpret_cast<const qint16*>(pcm16.constData());
        int frames = inFrames;
        if (sampleRate != hub_->rate || channels != kept) {
            if (!swr_ || sampleRate != inRate_ || channels != inChannels_) {
                swr_free(&swr_);
                swr_ = s16Converter(sampleRate, channels, hub_->rate, kept);
                inRate_ = sampleRate;
                inChannels_ = channels;
            }
            if (!swr_) return;
            converted_.resize(size_t(swr_get_out_samples(swr_, inFrames)) * size_t(kept));
            auto* dst = reinterpret_cast<uint8_t*>(converted_.data());
            const auto* src = reinterpret_cast<const uint8_t*>(pcm);
            frames = swr_convert(swr_, &dst, int(converted_.size() / size_t(kept)), &src, inFrames);
            if (frames <= 0) return;
            pcm = converted_.data();
        }
        if (kept == outChannels) {
            append(pcm, size_t(frames) * size_t(outChannels));
            return;
        }
        mapped_.resize(size_t(frames) * size_t(outChannels));
        for (size_t i = 0; i < size_t(frames); ++i) {
            if (outChannels == 2) {
                mapped_[2 * i] = mapped_[2 * i + 1] = pcm[i];
            } else {
                mapped_[i] = qint16((int(pcm[2 * i]) + int(pcm[2 * i + 1])) / 2);
            }
        }
        append(mapped_.data(), mapped_.size());
    }

    void reset() override {
        QMutexLocker lock(&queue_->mutex);
        queue_->samples.clear();
        queue_->head = 0;
        queue_->playing = false;
    }

    double bufferedMs() const override {
        size_t queued = 0;
        {
            QMutexLocker lock(&queue_->mutex);
            queued = queue_->queued();
        }
        const size_t queuedFrames = queued / size_t(hub_->channels); // whole frames only
        const double frames = double(queuedFrames) + double(hub_->deviceHeldFrames.load());
        return frames * 1000.0 / double(hub_->rate);
    }

    void setMaxQueuedMs(int ms) override { queue_->maxQueuedMs = std::max(0, ms); }
    qint64 underruns() const override { return queue_->underruns; }
    bool mixesGlobally() const override { return true; }

private:
    void append(const qint16* pcm, size_t count) {
        {
            QMutexLocker lock(&queue_->mutex);
            auto& s = queue_->samples;
            // What is already mixed goes once it is the larger part, so appends stay cheap.
            if (queue_->head > 0 && queue_->head >= s.size() / 2) {
                s.erase(s.begin(), s.begin() + qsizetype(queue_->head));
                queue_->head = 0;
            }
            s.insert(s.end(), pcm, pcm + count);
            const size_t limit = size_t(hub_->framesFor(queue_->maxQueuedMs)) * size_t(hub_->channels);
            if (queue_->queued() > limit) queue_->head = s.size() - limit;
        }
        hub_->feedDevice();
    }

    std::shared_ptr<AudioMixer::Hub> hub_;
    std::shared_ptr<StreamQueue> queue_;
    SwrContext* swr_ = nullptr;
    int inRate_ = 0, inChannels_ = 0;
    std::vector<qint16> converted_;
    std::vector<qint16> mapped_;
};

} // namespace

AudioMixer::AudioMixer(DeviceSource device, int sampleRate, int channels)
    : hub_(std::make_shared<Hub>(std::move(device), sampleRate, channels)) {}

AudioMixer::~AudioMixer() {
    QThread* thread = nullptr;
    QObject* worker = nullptr;
    {
        QMutexLocker lock(&hub_->deviceMutex);
        std::swap(thread, hub_->thread);
        std::swap(worker, hub_->worker);
    }
    if (!thread) return;
    // The device goes on its own thread; outputs that live on play nowhere.
    QMetaObject::invokeMethod(
        worker,
        [hub = hub_.get()] {
            hub->finished = true;
            hub->closeDevice();
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    thread->wait();
    delete worker;
    delete thread;
}

std::unique_ptr<IAudioOutput> AudioMixer::createOutput() {
    // The device's thread starts with the first played stream.
    if (hub_->deviceSource && !started_) {
        started_ = true;
        QMutexLocker lock(&hub_->deviceMutex);
        hub_->thread = new QThread;
        hub_->thread->setObjectName(QStringLiteral("media-sound"));
        hub_->worker = new QObject;
        hub_->worker->moveToThread(hub_->thread);
        hub_->thread->start();
    }
    return std::make_unique<MixerOutput>(hub_);
}

const std::shared_ptr<GlobalVolume>& AudioMixer::globalVolume() const {
    return hub_->volume;
}

EchoReference& AudioMixer::echoReference() {
    return hub_->echo;
}

int AudioMixer::sampleRate() const {
    return hub_->rate;
}

int AudioMixer::channels() const {
    return hub_->channels;
}

void AudioMixer::mix(qint16* out, int frames, int aheadFrames) {
    if (frames > 0) hub_->mix(out, frames, aheadFrames);
}

int AudioMixer::framesToWrite(int heldFrames, int freeFrames) {
    return hub_->framesToWrite(heldFrames, freeFrames);
}

} // namespace vexa::platform::media
