#pragma once

#include "platform/media/IAudioOutput.h"
#include "platform/media/ILiveStream.h"

#include <QObject>
#include <QPointer>
#include <QThread>
#include <QVideoSink>

#include <atomic>
#include <functional>
#include <memory>

namespace vexa::platform::media {

class AudioTagDecoder;
class VideoTagDecoder;

// The decoding side of a played stream. Tags are handed over on the main thread and decoded on a
// worker thread of its own; sound goes to the audio output from there (stream volume times the
// global volume applied), pictures and notices come back to the main thread queued.
class MediaPlayback {
public:
    explicit MediaPlayback(std::unique_ptr<IAudioOutput> output);
    ~MediaPlayback();

    void pushAudio(quint32 timestamp, const QByteArray& tag);
    void pushVideo(quint32 timestamp, const QByteArray& tag);
    void setVolume(double volume) { volume_ = volume; }
    void setReceiveVideo(bool on) { receiveVideo_ = on; }
    // Drops what the output has queued.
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

private:
    void decodeAudio(const QByteArray& tag);
    void decodeVideo(const QByteArray& tag);
    void reportError(const QString& text, std::atomic<bool>& reported);
    void feedEcho(const QByteArray& pcm, int rate, int channels);

    std::unique_ptr<IAudioOutput> output_;
    std::unique_ptr<AudioTagDecoder> audio_;
    std::unique_ptr<VideoTagDecoder> video_;
    QThread thread_;
    QObject* worker_;
    QObject main_;
    QPointer<QVideoSink> sink_;
    std::function<void(QSize)> dimensionListener_;
    std::function<void(const QString&)> errorListener_;

    std::atomic<double> volume_{1.0};
    std::atomic<bool> receiveVideo_{true};
    std::atomic<qint64> samplesDecoded_{0};
    std::atomic<qint64> framesDecoded_{0};
    std::atomic<qint64> audioBytes_{0};
    std::atomic<qint64> firstAudioMs_{-1};
    std::atomic<qint64> lastAudioMs_{-1};
    std::atomic<bool> audioErrorReported_{false};
    std::atomic<bool> videoErrorReported_{false};
    std::atomic<int> width_{0}, height_{0};
    void* echoSwr_ = nullptr; // worker only
    int echoRate_ = 0, echoChannels_ = 0;
};

} // namespace vexa::platform::media
