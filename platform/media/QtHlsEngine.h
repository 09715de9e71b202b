#pragma once

#include "platform/media/IHlsEngine.h"

#include <QObject>
#include <QSize>
#include <QVideoSink>

#include <memory>

namespace vexa::platform::media {
class GlobalVolume;
}

class QAudioOutput;
class QMediaPlayer;

namespace vexa::platform::media {

// The HLS engine on Qt Multimedia's player (its GStreamer backend reads HLS; see main.cpp for the
// backend choice). The player is made on the first load, so a client that never plays a shared file
// never starts the media pipeline. Its sound follows the global volume it is given, so a mute
// silences a playing file too. A load prerolls paused until the first picture (or, for sound
// only, the buffered state) tells the picture size, and only then reports the manifest.
class QtHlsEngine final : public QObject, public IHlsEngine {
public:
    explicit QtHlsEngine(std::shared_ptr<GlobalVolume> globalVolume);
    ~QtHlsEngine() override;

    void setHardwareDecoding(bool on) override { hardwareDecoding_ = on; }
    void setMaxBufferLength(double seconds) override { maxBufferLength_ = seconds; }

    void load(const QUrl& playlist) override;
    void play() override;
    void pause() override;
    void resume() override;
    void seek(double seconds) override;
    void close() override;
    void setVolume(double volume) override;

    double position() const override;
    HlsLevel startLevel() const override;
    QVideoSink* videoSink() override { return &sink_; }
    // What the player's sound output is set to: the engine's volume under the global volume.
    double outputVolume() const;

    void setListener(Listener listener) override { listener_ = std::move(listener); }

private:
    void ensurePlayer();
    void notify(const HlsNotice& notice);
    void maybeManifestLoaded();
    void applyVolume();

    QVideoSink sink_;
    std::unique_ptr<QMediaPlayer> player_;
    std::unique_ptr<QAudioOutput> audio_;
    Listener listener_;
    QSize pictureSize_;
    double volume_ = 1.0;
    std::shared_ptr<GlobalVolume> globalVolume_;
    int globalVolumeListener_ = 0;
    bool open_ = false;       // a playlist is loaded or loading; notices flow
    bool prerolling_ = false; // loaded, waiting for the picture size
    bool buffered_ = false;
    bool errorReported_ = false; // since the last load
    // Kept for the record: Qt's player decides both itself (it decodes in hardware where GStreamer
    // offers it and buffers by its own rules).
    bool hardwareDecoding_ = true;
    double maxBufferLength_ = 0;
};

} // namespace vexa::platform::media
