#pragma once

#include "platform/media/IAudioOutput.h"

#include <QMutex>

namespace vexa::test {

// A silent sink that keeps what it was asked to play.
class RecordingAudioOutput final : public platform::media::IAudioOutput {
public:
    void write(const QByteArray& pcm16, int sampleRate, int channels) override {
        QMutexLocker lock(&mutex_);
        pcm_.append(pcm16);
        rate_ = sampleRate;
        channels_ = channels;
    }
    void reset() override {
        QMutexLocker lock(&mutex_);
        ++resets_;
    }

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
    int rate_ = 0, channels_ = 0, resets_ = 0;
};

} // namespace vexa::test
