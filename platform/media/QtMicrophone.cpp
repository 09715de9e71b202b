/*
 * Captures a microphone on a thread of its own and hands listeners 16-bit mono sound at
 * IMicrophone::kSampleRate on that thread. The first listener starts the thread and posts the
 * creation of a Capture to it; removing the last one destroys the Capture there and then ends the
 * thread. Sound runs from the source, through a resampler where one is needed, to deliver(), which
 * measures the level and calls the listeners under mutex_. That mutex guards the settings as well.
 */
#include "platform/media/QtMicrophone.h"
#include "platform/media/Libav.h"

#include <QAudioFormat>
#include <QAudioSource>
#include <QIODevice>

#include <cmath>

namespace vexa::platform::media {

namespace {

// Lives on the capture thread: the source, and the conversion to 16 kHz mono when the device does
// not give that itself.
class Capture final : public QObject {
public:
    Capture(const QAudioDevice& device, std::function<void(const QByteArray&)> deliver)
        : deliver_(std::move(deliver)) {
        QAudioFormat want;
        want.setSampleRate(IMicrophone::kSampleRate);
        want.setChannelCount(1);
        want.setSampleFormat(QAudioFormat::Int16);
        format_ = device.isFormatSupported(want) ? want : device.preferredFormat();
        if (format_.sampleFormat() != QAudioFormat::Int16) format_.setSampleFormat(QAudioFormat::Int16);
        // A device that gives the wanted format gets no converter, and read() then passes its data
        // on unchanged.
        if (format_ != want)
            swr_ = s16Converter(format_.sampleRate(), format_.channelCount(), IMicrophone::kSampleRate, 1);
        source_ = new QAudioSource(device, format_, this);
        // The duration is in microseconds, so this asks for 100 ms: 19200 bytes at 48000 Hz
        // stereo.
        source_->setBufferSize(format_.bytesForDuration(100000));
        io_ = source_->start();
        if (io_) connect(io_, &QIODevice::readyRead, this, &Capture::read);
    }
    ~Capture() override {
        source_->stop();
        swr_free(&swr_);
    }

private:
    void read() {
        const QByteArray data = io_->readAll();
        if (data.isEmpty()) return;
        if (!swr_) {
            // Without a converter only sound already in the target format is delivered; anything
            // else is dropped, as listeners would take it for the wrong rate or channel count.
            if (format_.sampleRate() == IMicrophone::kSampleRate && format_.channelCount() == 1)
                deliver_(data);
            return;
        }
        // A frame is one 16-bit sample per channel: 1920 bytes of stereo are 480 frames.
        const int inFrames = int(data.size() / (qsizetype(2) * format_.channelCount()));
        // This is an upper bound on what the call can give, including samples the resampler still
        // holds from earlier calls; the buffer is cut to the real count afterwards.
        QByteArray out(qsizetype(swr_get_out_samples(swr_, inFrames)) * 2, '\0');
        auto* dst = reinterpret_cast<uint8_t*>(out.data());
        const auto* src = reinterpret_cast<const uint8_t*>(data.constData());
        const int got = swr_convert(swr_, &dst, int(out.size() / 2), &src, inFrames);
        // Zero is normal for a very short block, which the resampler keeps for the next call.
        if (got <= 0) return;
        out.resize(qsizetype(got) * 2);
        deliver_(out);
    }

    std::function<void(const QByteArray&)> deliver_;
    QAudioFormat format_;
    QAudioSource* source_ = nullptr;
    QIODevice* io_ = nullptr;
    SwrContext* swr_ = nullptr;
};

} // namespace

QtMicrophone::QtMicrophone(QAudioDevice device, int index, bool enhanced)
    : device_(std::move(device))
    , index_(index)
    , enhanced_(enhanced) {
    settings_.useEchoSuppression = enhanced;
    thread_.setObjectName(QStringLiteral("media-capture"));
}

QtMicrophone::~QtMicrophone() {
    stopCapture();
}

MicrophoneSettings QtMicrophone::settings() const {
    QMutexLocker lock(&mutex_);
    return settings_;
}

void QtMicrophone::setSettings(const MicrophoneSettings& settings) {
    QMutexLocker lock(&mutex_);
    settings_ = settings;
    // Only the echo-cancelling variant has enhanced options.
    if (!enhanced_) settings_.enhancedMode = QStringLiteral("off");
}

int QtMicrophone::addFrameListener(FrameListener listener) {
    bool first;
    int id;
    {
        QMutexLocker lock(&mutex_);
        first = listeners_.isEmpty();
        id = nextId_++;
        listeners_[id] = std::move(listener);
    }
    if (first) startCapture();
    return id;
}

void QtMicrophone::removeFrameListener(int id) {
    bool last;
    {
        QMutexLocker lock(&mutex_);
        listeners_.remove(id);
        last = listeners_.isEmpty();
    }
    // Called without the lock: stopCapture() waits for the capture thread, which may itself be
    // waiting for the mutex in deliver().
    if (last) stopCapture();
}

void QtMicrophone::startCapture() {
    // A set worker_ means that capture is running or about to.
    if (worker_) return;
    thread_.start();
    worker_ = new QObject;
    worker_->moveToThread(&thread_);
    // Queued, so the caller returns before the device is opened, and the source is created on the
    // thread that will serve it.
    QMetaObject::invokeMethod(
        worker_,
        [this] {
            auto* capture = new Capture(device_, [this](const QByteArray& pcm) { deliver(pcm); });
            // As a child of worker_ the capture can be found and deleted by stopCapture().
            capture->setParent(worker_);
        },
        Qt::QueuedConnection);
}

void QtMicrophone::stopCapture() {
    if (!worker_) return;
    // The source stops on its own thread; a listener must not end capture from inside its call.
    QMetaObject::invokeMethod(
        worker_, [this] { qDeleteAll(worker_->children()); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
    // Deleted from this thread only after wait(), when the worker's own thread can no longer be
    // running its events.
    delete worker_;
    worker_ = nullptr;
}

void QtMicrophone::deliver(const QByteArray& pcm16k) {
    const auto* s = reinterpret_cast<const qint16*>(pcm16k.constData());
    int peak = 0;
    // Samples are widened to int before abs(), since 32768 does not fit in 16 bits. The level runs
    // from 0 to 100: a peak of 16384 gives 50, and -32768 gives 100.
    for (qsizetype i = 0; i < pcm16k.size() / 2; ++i)
        peak = qMax(peak, std::abs(int(s[i])));
    level_ = int(std::lround(100.0 * peak / 32768.0));
    // The lock is held while the listeners run, so one that reads the settings or changes the
    // listeners from inside its call would deadlock.
    QMutexLocker lock(&mutex_);
    for (const auto& l : std::as_const(listeners_))
        l(pcm16k);
}

} // namespace vexa::platform::media
