#pragma once

#include "platform/media/IAudioOutput.h"

#include <QAudioDevice>

#include <atomic>

#include <memory>

class QAudioSink;
class QIODevice;
class QTimer;

namespace vexa::platform::media {

// A stream's sound on a Qt Multimedia output device. The sink is made on the first write, on the
// decoding thread, and follows the stream's format. Keeps at most a short backlog: a stream that
// arrives faster than it plays loses its oldest sound rather than falling behind.
class QtAudioOutput final : public IAudioOutput {
public:
    explicit QtAudioOutput(QAudioDevice device);
    ~QtAudioOutput() override;

    void write(const QByteArray& pcm16, int sampleRate, int channels) override;
    void reset() override;
    double bufferedMs() const override;
    void setMaxQueuedMs(int ms) override { maxQueuedMs_ = ms; }
    qint64 underruns() const override { return underruns_; }

    static constexpr int kBacklogMs = 500; // until the stream sets its own
    // The sound device's own buffer: all of it is heard as delay, since the device starts playing
    // once it is full and a live stream keeps it so. What rides out bursts and late packets is the
    // queue in front of it (MediaPlayback::kOutputMarginMs); the device only has to outlast the
    // pump below (10 ms) and a late wake-up of the decoding thread. Was 100 ms.
    static constexpr int kDeviceBufferMs = 40;

private:
    void open(int sampleRate, int channels);
    void pump();
    void start();

    QAudioDevice device_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* io_ = nullptr;
    std::unique_ptr<QTimer> pump_; // keeps the device fed between writes
    int rate_ = 0, channels_ = 0;
    QByteArray queued_;
    int maxQueuedMs_ = kBacklogMs;
    bool starting_ = false;
    std::atomic<qint64> underruns_{0};
};

} // namespace vexa::platform::media
