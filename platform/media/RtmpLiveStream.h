/*
 * Keeps the state one live stream needs to play or publish: a weakly held session, the connection
 * it was built with, the mode and name in use, and the media workers it owns. The property getters
 * answer from plain members, so reading a volume or a buffer time costs no round trip to the
 * server. One listener is held for each kind of news, and setting another replaces it.
 */
#pragma once

#include "platform/media/ILiveStream.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

namespace vexa::platform::media {

class RtmpConnection;
class RtmpSession;
class MediaPlayback;
class AudioPublisher;
class VideoPublisher;
struct ConnectionNotice;

// A live stream on its own RTMP session to its connection's address: connect, createStream, then
// play or publish. Played media is decoded on a worker thread (MediaPlayback); a microphone or camera
// is encoded on worker threads (AudioPublisher, VideoPublisher). Listeners are called queued on the
// main thread.
class RtmpLiveStream final : public ILiveStream {
public:
    explicit RtmpLiveStream(RtmpConnection* connection);
    // The unique_ptr members point to types that are only declared above, so the destructor has to
    // be defined where MediaPlayback, AudioPublisher and VideoPublisher are complete.
    ~RtmpLiveStream() override;

    void play(const QString& name) override;
    void publish(const QString& name, const QString& type) override;
    void stopPlay() override;
    void close() override;
    void release() override;

    void attachAudio(IMicrophone* microphone) override;
    void attachCamera(ICamera* camera) override;
    void setVideoSink(QVideoSink* sink) override;

    bool setBufferTime(double seconds) override;
    double bufferTime() const override { return bufferTime_; }
    bool setMaxPauseBufferTime(double seconds) override;
    double maxPauseBufferTime() const override { return maxPauseBufferTime_; }
    bool setAudioReliable(bool on) override;
    bool audioReliable() const override { return audioReliable_; }
    bool setVideoReliable(bool on) override;
    bool videoReliable() const override { return videoReliable_; }
    bool setAudioSampleAccess(bool on) override;
    bool setH264Settings(const QString& profile, const QString& level) override;
    void setVolume(double volume) override;
    double volume() const override { return volume_; }

    void receiveVideo(bool on) override;
    void pause() override;
    void resume() override;
    void togglePause() override;
    bool paused() const override { return paused_; }

    LiveStreamInfo info() const override;
    QString uri() const override;

    void setStatusListener(StatusListener listener) override { statusListener_ = std::move(listener); }
    void setErrorListener(ErrorListener listener) override { errorListener_ = std::move(listener); }
    void setMetaDataListener(DataListener listener) override { metaDataListener_ = std::move(listener); }
    void setPlayStatusListener(DataListener listener) override { playStatusListener_ = std::move(listener); }

    // From the connection.
    void linkClosed();
    void connectionGone();

    // The stream id the server gave, 0 before createStream has answered.
    quint32 streamId() const { return streamId_; }

private:
    // A single value, so a stream is set to play or to publish, never to both at once.
    enum class Mode { None, Play, Publish };
    void start(Mode mode, std::function<void()> command);
    void openSession();
    void onSessionStatus(const ConnectionNotice& notice);
    void onStreamStatus(const QVariantMap& info);
    void onData(const QString& name, const QVariantList& args);
    void stopMedia();
    void dropSession(bool flush = false);
    void startPublishers();
    void sendBufferLength();
    void postStatus(const StreamNotice& notice);
    void postError(const MediaError& error);
    void postData(bool metaData, const QVariantMap& data);
    void sendPublished(quint8 type, quint32 timestamp, const QByteArray& tag);

    // Turns null by itself when the session is destroyed, so it needs a test before use.
    QPointer<RtmpSession> session_;
    // Not owned, and unlike session_ it does not turn null when the connection is destroyed, so it
    // must not be used after that.
    RtmpConnection* connection_;
    QString uri_;
    Mode mode_ = Mode::None;
    QString name_;
    quint32 streamId_ = 0;
    bool creating_ = false;
    bool released_ = false;
    // Room for one command: assigning another replaces the one held.
    std::function<void()> pending_;

    std::unique_ptr<MediaPlayback> playback_;
    std::unique_ptr<AudioPublisher> audioPublisher_;
    std::unique_ptr<VideoPublisher> videoPublisher_;
    // Plain pointers without ownership; null, the starting value, means no device.
    IMicrophone* microphone_ = nullptr;
    ICamera* camera_ = nullptr;
    bool publishing_ = false;
    QPointer<QVideoSink> videoSink_;

    // In seconds, as is the pause limit below.
    double bufferTime_ = 0.1;
    double maxPauseBufferTime_ = 60;
    bool audioReliable_ = true;
    bool videoReliable_ = false;
    bool sampleAccess_ = false;
    QString h264Profile_;
    QString h264Level_;
    double volume_ = 1;
    bool receiveVideo_ = true;
    bool paused_ = false;
    qint64 playStartedMs_ = 0;

    StatusListener statusListener_;
    ErrorListener errorListener_;
    DataListener metaDataListener_;
    DataListener playStatusListener_;
    // Declared last and so destroyed first: queued calls that have it as their context are dropped
    // before the listeners and media members above are gone.
    QObject context_;
};

} // namespace vexa::platform::media
