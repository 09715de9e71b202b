/*
 * Stands in for a live stream by writing most calls to a public list and keeping just enough state
 * for the getters to answer. Playing and publishing start nothing; the test raises notices itself
 * through emitStatus() and emitError(), which run the stored listeners before they return. The
 * public refuse flags make chosen setters report failure, so a test can drive the caller's
 * fallback paths. Tests read and set the public members directly, while the private fields change
 * only through the interface.
 */
#pragma once

#include "platform/media/ILiveStream.h"

#include <QStringList>

namespace vexa::test {

// A live stream that records what it is told ("play:<name>", "publish:<name>:<type>", "stopPlay",
// "close", "release", "pause", "resume", "receiveVideo:<on>", "bufferTime:<s>", "volume:<v>", ...)
// and raises whatever notice the test asks for, synchronously.
class FakeLiveStream final : public platform::media::ILiveStream {
public:
    explicit FakeLiveStream(QString uri = {})
        : uri_(std::move(uri)) {}
    ~FakeLiveStream() override;

    void play(const QString& name) override { calls << QStringLiteral("play:") + name; }
    void publish(const QString& name, const QString& type) override {
        calls << QStringLiteral("publish:%1:%2").arg(name, type);
    }
    void stopPlay() override { calls << QStringLiteral("stopPlay"); }
    void close() override { calls << QStringLiteral("close"); }
    // Releasing only sets a flag and logs the call; the object lives on until its owner deletes
    // it.
    void release() override {
        calls << QStringLiteral("release");
        released = true;
    }
    // Detaching is done with a null pointer and gets its own log entry, so a test can tell it from
    // attaching.
    void attachAudio(platform::media::IMicrophone* m) override {
        microphone = m;
        calls << (m ? QStringLiteral("attachAudio") : QStringLiteral("attachAudio:null"));
    }
    void attachCamera(platform::media::ICamera* c) override {
        camera = c;
        calls << (c ? QStringLiteral("attachCamera") : QStringLiteral("attachCamera:null"));
    }
    // Not logged in calls; a test checks the videoSink member instead.
    void setVideoSink(QVideoSink* sink) override { videoSink = sink; }

    // Returns false and keeps the old buffer time while refuseBufferTime is set. With the default
    // of 0.1, a refused 2 is logged as "bufferTime:2" and bufferTime() still gives 0.1.
    bool setBufferTime(double s) override { return set("bufferTime", s, bufferTime_, refuseBufferTime); }
    double bufferTime() const override { return bufferTime_; }
    bool setMaxPauseBufferTime(double s) override {
        return set("maxPauseBufferTime", s, maxPause_, refuseMaxPauseBufferTime);
    }
    double maxPauseBufferTime() const override { return maxPause_; }
    bool setAudioReliable(bool on) override {
        return setFlag("audioReliable", on, audioReliable_, refuseAudioReliable);
    }
    bool audioReliable() const override { return audioReliable_; }
    bool setVideoReliable(bool on) override {
        return setFlag("videoReliable", on, videoReliable_, refuseVideoReliable);
    }
    bool videoReliable() const override { return videoReliable_; }
    // The value is only logged, because there is no getter that would have to return it.
    bool setAudioSampleAccess(bool on) override {
        calls << QStringLiteral("audioSampleAccess:%1").arg(on);
        return !refuseSampleAccess;
    }
    // Accepts any profile and level, since no refuse flag covers this call.
    bool setH264Settings(const QString& profile, const QString& level) override {
        calls << QStringLiteral("h264:%1:%2").arg(profile, level);
        return true;
    }
    void setVolume(double v) override {
        volume_ = v;
        calls << QStringLiteral("volume:%1").arg(v);
    }
    double volume() const override { return volume_; }

    void receiveVideo(bool on) override { calls << QStringLiteral("receiveVideo:%1").arg(on); }
    void pause() override {
        paused_ = true;
        calls << QStringLiteral("pause");
    }
    void resume() override {
        paused_ = false;
        calls << QStringLiteral("resume");
    }
    // Logged under its own name, so the log alone does not say which state it led to; paused()
    // does.
    void togglePause() override {
        paused_ = !paused_;
        calls << QStringLiteral("togglePause");
    }
    bool paused() const override { return paused_; }

    // Returns whatever the test last put into streamInfo; nothing here updates it.
    platform::media::LiveStreamInfo info() const override { return streamInfo; }
    QString uri() const override { return uri_; }

    // Setting a listener replaces the earlier one, and an empty function turns delivery off.
    void setStatusListener(StatusListener l) override { statusListener = std::move(l); }
    void setErrorListener(ErrorListener l) override { errorListener = std::move(l); }
    void setMetaDataListener(DataListener l) override { metaDataListener = std::move(l); }
    void setPlayStatusListener(DataListener l) override { playStatusListener = std::move(l); }

    // Raises a status notice with this code as the server would.
    void emitStatus(const QString& code, const QString& level = QStringLiteral("status"));
    // Reports an error of kind IoError with this text to the error listener, if there is one.
    void emitError(const QString& text);

    // Entries are in call order, so a test can check sequence as well as content.
    QStringList calls;
    // All start as false, so every setter succeeds until a test asks otherwise.
    bool refuseBufferTime = false, refuseMaxPauseBufferTime = false, refuseAudioReliable = false,
         refuseVideoReliable = false, refuseSampleAccess = false;
    bool released = false;
    // The flag must outlive the stream, because the destructor writes through this pointer.
    bool* destroyed = nullptr; // set to true on destruction, when given
    // These three are the pointers last passed in; they are not owned and are never dereferenced
    // here.
    platform::media::IMicrophone* microphone = nullptr;
    platform::media::ICamera* camera = nullptr;
    QVideoSink* videoSink = nullptr;
    platform::media::LiveStreamInfo streamInfo;
    StatusListener statusListener;
    ErrorListener errorListener;
    DataListener metaDataListener, playStatusListener;

private:
    bool set(const char* what, double v, double& field, bool refuse);
    bool setFlag(const char* what, bool v, bool& field, bool refuse);
    QString uri_;
    // What the getters return before any setter has been accepted.
    double bufferTime_ = 0.1, maxPause_ = 60, volume_ = 1;
    bool audioReliable_ = true, videoReliable_ = false, paused_ = false;
};

} // namespace vexa::test
