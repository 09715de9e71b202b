#pragma once

#include "platform/media/IAudioOutput.h"

#include <QList>
#include <QMutex>

#include <atomic>

namespace vexa::test {

// A silent sink that keeps what it was asked to play.
class RecordingAudioOutput final : public platform::media::IAudioOutput {
public:
    void write(const QByteArray& pcm16, int sampleRate, int channels) override {
        QMutexLocker lock(&mutex_);
        pcm_.append(pcm16);
        writes_.append(pcm16.size());
        rate_ = sampleRate;
        channels_ = channels;
    }
    void reset() override {
        QMutexLocker lock(&mutex_);
        ++resets_;
    }
    void setMaxQueuedMs(int ms) override {
        QMutexLocker lock(&mutex_);
        maxQueuedMs_ = ms;
    }
    qint64 underruns() const override { return underruns_; }

    // What the playback last let the output queue beyond its device buffer.
    int maxQueuedMs() const {
        QMutexLocker lock(&mutex_);
        return maxQueuedMs_;
    }
    // Sizes of the writes, in bytes, in order.
    QList<qsizetype> writes() const {
        QMutexLocker lock(&mutex_);
        return writes_;
    }
    std::atomic<qint64> underruns_{0};

    QByteArray pcm() const {
        QMutexLocker lock(&mutex_);
        return pcm_;
    }
    int sampleRate() const {
        QMutexLocker lock(&mutex_);
        return rate_;
    }
    int channels() const {
        QMutexLocker lock(&mutex_);
        return channels_;
    }
    int resets() const {
        QMutexLocker lock(&mutex_);
        return resets_;
    }
    // Samples per channel written so far.
    qint64 frames() const {
        QMutexLocker lock(&mutex_);
        return channels_ ? pcm_.size() / 2 / channels_ : 0;
    }
    // Root mean square of the samples from `skip` frames on, 0-1.
    double rms(qint64 skip = 0) const;

private:
    mutable QMutex mutex_;
    QByteArray pcm_;
    QList<qsizetype> writes_;
    int rate_ = 0, channels_ = 0, resets_ = 0, maxQueuedMs_ = -1;
};

} // namespace vexa::test
