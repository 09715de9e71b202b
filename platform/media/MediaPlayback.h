#pragma once

#include "platform/media/IAudioOutput.h"
#include "platform/media/ILiveStream.h"

#include <QObject>
#include <QPointer>
#include <QVideoSink>

#include <functional>
#include <memory>

namespace vexa::platform::media {

class AudioTagDecoder;
class EchoReference;
class GlobalVolume;
class VideoTagDecoder;

// The decoding side of a played stream. Tags are handed over on the main thread and decoded on a
// worker thread of its own; sound goes to the audio output from there (stream volume applied),
// pictures and notices come back to the main thread queued. An output that mixes for the whole
// application applies the global volume and feeds the echo reference itself; for any other, the
// stream applies the global volume too and puts what it plays on the echo reference while a
// canceller listens. Both are the devices', handed in (none: the stream volume alone, no echo
// reference).
//
// The queue to the worker is bounded, so a decoder slower than real time (or a burst after a stall)
// costs dropped media instead of a growing delay: sound keeps at most the buffer time plus a margin
// and loses its oldest tags beyond that; video that falls behind is dropped up to the next key frame.
// Tear-down returns at once: it drops the queue, and the tag being decoded finishes on its own.
class MediaPlayback {
public:
    explicit MediaPlayback(std::unique_ptr<IAudioOutput> output,
                           std::shared_ptr<GlobalVolume> volume = nullptr, EchoReference* echo = nullptr);
    // With decoders of the caller's (a test's slowed one).
    MediaPlayback(std::unique_ptr<IAudioOutput> output, std::unique_ptr<AudioTagDecoder> audio,
                  std::unique_ptr<VideoTagDecoder> video);
    ~MediaPlayback();

    void pushAudio(quint32 timestamp, const QByteArray& tag);
    void pushVideo(quint32 timestamp, const QByteArray& tag);
    void setVolume(double volume);
    void setReceiveVideo(bool on);
    void setBufferTime(double seconds);
    // Drops what the output and the queue hold.
    void resetAudio();
    void setVideoSink(QVideoSink* sink) { sink_ = sink; }
    // Called on the main thread.
    void setDimensionListener(std::function<void(QSize)> listener) {
        dimensionListener_ = std::move(listener);
    }
    void setErrorListener(std::function<void(const QString&)> listener) {
        errorListener_ = std::move(listener);
    }

    LiveStreamInfo info() const;

    // Sound queued beyond the buffer time is dropped past this; video past this behind falls back to
    // the next key frame.
    static constexpr int kAudioMarginMs = 100;
    // Decoded sound the output may queue beyond its device buffer and the buffer time. Sound comes
    // in bursts (an encoder's frame of 64 ms gives three or four packets at once), so the output
    // must hold a burst and a late one's worth; more would stay on as delay after a start-up burst.
    // Measured in a minute of class sound: 40 ms dropped out 318 times, 50 ms 4, 60 ms once, 70 ms
    // never.
    static constexpr int kOutputMarginMs = 70;
    static constexpr int kVideoMarginMs = 500;
    // Whatever the time stamps say (they may jump), no queue grows past these.
    static constexpr int kMaxAudioTags = 250;
    static constexpr int kMaxVideoTags = 120;

private:
    struct Core; // what the worker uses; it outlives the playback while a tag is being decoded
    void endAudioDropRun();
    void logVideoResumed();
    void schedule();

    std::shared_ptr<Core> core_;
    QObject main_;
    QPointer<QVideoSink> sink_;
    std::function<void(QSize)> dimensionListener_;
    std::function<void(const QString&)> errorListener_;

    // Main thread only.
    int bufferMs_ = 0;
    bool waitingForKey_ = false;
    qint64 audioRunDropped_ = 0;
    qint64 videoRunDropped_ = 0;
};

} // namespace vexa::platform::media
