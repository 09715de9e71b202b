/*
 * Plays 16-bit PCM by passing it through a byte queue into a Qt sink: write() appends and trims,
 * pump() moves on what the sink has room for, and a 10 ms timer repeats pump() between writes. The
 * first write, and any whose format differs from the last, goes through open(), which replaces the
 * sink and empties the queue. Queue, sink and timer carry no lock and belong to the thread that
 * made them in open(); only the underrun count is atomic.
 */
#include "platform/media/QtAudioOutput.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QTimer>

namespace vexa::platform::media {

QtAudioOutput::QtAudioOutput(QAudioDevice device)
    : device_(std::move(device)) {}

QtAudioOutput::~QtAudioOutput() {
    pump_.reset();
    if (sink_) sink_->stop();
}

void QtAudioOutput::open(int sampleRate, int channels) {
    if (sink_) sink_->stop();
    sink_.reset();
    io_ = nullptr;
    queued_.clear();
    rate_ = sampleRate;
    channels_ = channels;
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(channels);
    format.setSampleFormat(QAudioFormat::Int16);
    // Without a device io_ stays null, so write() returns before it queues anything.
    if (device_.isNull()) return;
    sink_ = std::make_unique<QAudioSink>(device_, format);
    // In bytes, two per sample: 48000 Hz stereo gives 48000 * 2 * 2 * 40 / 1000 = 7680.
    sink_->setBufferSize(sampleRate * channels * 2 * kDeviceBufferMs / 1000);
    // In push mode the sink goes idle on its start and then only when it ran dry (reported from
    // the sound server's thread, so queued here: never inside our own start).
    QObject::connect(sink_.get(), &QAudioSink::stateChanged, sink_.get(), [this](QAudio::State state) {
        if (state == QAudio::IdleState && !starting_) ++underruns_;
    });
    start();
    if (!pump_) {
        pump_ = std::make_unique<QTimer>();
        QObject::connect(pump_.get(), &QTimer::timeout, pump_.get(), [this] { pump(); });
        pump_->start(10);
    }
}

void QtAudioOutput::start() {
    starting_ = true;
    io_ = sink_->start();
    starting_ = false;
}

void QtAudioOutput::write(const QByteArray& pcm16, int sampleRate, int channels) {
    if (!sink_ || sampleRate != rate_ || channels != channels_) open(sampleRate, channels);
    if (!io_) return;
    queued_.append(pcm16);
    const qsizetype limit = qsizetype(rate_) * channels_ * 2 * maxQueuedMs_ / 1000;
    const int frameBytes = channels_ * 2;
    // Cuts from the front, in whole frames so that the channels stay in step. At 48000 Hz stereo
    // with 500 ms allowed the limit is 96000 bytes; 96010 queued bytes lose 8, not 10.
    if (queued_.size() > limit) queued_.remove(0, (queued_.size() - limit) / frameBytes * frameBytes);
    pump();
}

void QtAudioOutput::pump() {
    if (!sink_ || !io_ || queued_.isEmpty()) return;
    const qsizetype room = sink_->bytesFree();
    const qsizetype frame = qsizetype(channels_) * 2;
    const qsizetype n = qMin(room, queued_.size()) / frame * frame;
    if (n <= 0) return;
    const qint64 written = io_->write(queued_.constData(), n);
    // The sink may take less than it was offered; the rest stays queued for the next call.
    if (written > 0) queued_.remove(0, written);
}

double QtAudioOutput::bufferedMs() const {
    if (!sink_ || rate_ <= 0 || channels_ <= 0) return 0;
    const qsizetype inSink = qMax<qsizetype>(0, sink_->bufferSize() - sink_->bytesFree());
    // Counts the queue and the filled part of the sink together: at 48000 Hz stereo, 9600 queued
    // bytes and a full 7680-byte sink make 90 ms.
    return double(queued_.size() + inSink) * 1000.0 / (double(rate_) * channels_ * 2);
}

void QtAudioOutput::reset() {
    queued_.clear();
    if (sink_) {
        sink_->reset();
        // The reset stopped the sink, so it needs a new start and a new io_ before pump() can
        // write again.
        start();
    }
}

} // namespace vexa::platform::media
