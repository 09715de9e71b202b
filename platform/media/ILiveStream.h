#pragma once

#include "platform/media/MediaNotices.h"

#include <QSize>
#include <QString>
#include <QVariantMap>

#include <functional>

class QVideoSink;

namespace vexa::platform::media {

class IMicrophone;
class ICamera;

// Counters of a stream, for diagnostics and tests.
struct LiveStreamInfo {
    double bufferLength = 0;        // seconds of sound queued but not yet played
    double audioBytesPerSecond = 0; // received or sent
    double audioLossRate = 0;
    double liveDelay = 0;
    qint64 audioSamplesDecoded = 0; // per channel
    qint64 videoFramesDecoded = 0;
    qint64 audioPacketsSent = 0;
    qint64 videoPacketsSent = 0;
    QSize videoSize;
    // Played tags dropped because the decoder fell behind (sound: the oldest beyond the buffer
    // time; video: up to the next key frame).
    qint64 audioTagsDropped = 0;
    qint64 videoTagsDropped = 0;
    // The delay the client adds to played sound, from a tag's arrival to its samples reaching the
    // output device, plus what the output holds before they are heard; the last tag's.
    double addedAudioDelayMs = 0;
    // Times the sound output ran dry while playing (each one a drop-out heard).
    qint64 audioUnderruns = 0;
};

// A live stream made on a media connection: it either plays a named stream (sound to the audio
// output, pictures to the video sink) or publishes one from a microphone and a camera. Every listener
// is called on the main thread.
class ILiveStream {
public:
    using StatusListener = std::function<void(const StreamNotice&)>;
    using ErrorListener = std::function<void(const MediaError&)>;
    using DataListener = std::function<void(const QVariantMap&)>;

    virtual ~ILiveStream() = default;

    virtual void play(const QString& name) = 0;
    virtual void publish(const QString& name, const QString& type = QStringLiteral("live")) = 0;
    // Stops playing or publishing; the stream may be used again.
    virtual void stopPlay() = 0;
    virtual void close() = 0;
    // Gives the stream up for good.
    virtual void release() = 0;

    virtual void attachAudio(IMicrophone* microphone) = 0;
    virtual void attachCamera(ICamera* camera) = 0;
    virtual void setVideoSink(QVideoSink* sink) = 0;

    // Each setter returns false when the value is refused.
    virtual bool setBufferTime(double seconds) = 0;
    virtual double bufferTime() const = 0;
    virtual bool setMaxPauseBufferTime(double seconds) = 0;
    virtual double maxPauseBufferTime() const = 0;
    virtual bool setAudioReliable(bool on) = 0;
    virtual bool audioReliable() const = 0;
    virtual bool setVideoReliable(bool on) = 0;
    virtual bool videoReliable() const = 0;
    // Only a publishing stream takes it.
    virtual bool setAudioSampleAccess(bool on) = 0;
    // H.264 camera encoding instead of the default Sorenson; "baseline"/"main", level "3.1" and so on.
    virtual bool setH264Settings(const QString& profile, const QString& level) = 0;
    // 0-1; multiplied with the application-wide volume.
    virtual void setVolume(double volume) = 0;
    virtual double volume() const = 0;

    virtual void receiveVideo(bool on) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void togglePause() = 0;
    virtual bool paused() const = 0;

    virtual LiveStreamInfo info() const = 0;
    // The address of the connection the stream was made on.
    virtual QString uri() const = 0;

    virtual void setStatusListener(StatusListener listener) = 0;
    virtual void setErrorListener(ErrorListener listener) = 0;
    // "onMetaData" (duration, width, height, ...) and "onPlayStatus" data messages.
    virtual void setMetaDataListener(DataListener listener) = 0;
    virtual void setPlayStatusListener(DataListener listener) = 0;
};

} // namespace vexa::platform::media
