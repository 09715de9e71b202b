#pragma once

#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>

class QVideoSink;

namespace vexa::platform::media {

// The stream as the engine chose to start it.
struct HlsLevel {
    double duration = 0; // seconds
    int width = 0;       // 0 for a file without pictures
    int height = 0;
};

enum class HlsState { Idle, Loading, Playing, Paused };

// What the engine reports, on the main thread.
struct HlsNotice {
    enum Kind { ManifestLoaded, MediaTime, PlaybackState, PlaybackComplete, Id3, Error };
    Kind kind;
    double position = 0; // MediaTime: seconds
    HlsState state = HlsState::Idle;
    QString code;     // Error
    QString message;  // Error
    QVariantMap tags; // Id3
};

// Plays one HLS playlist at a time. A load ends in ManifestLoaded (duration and picture size known,
// not yet playing) or in Error; play() then starts at the default start position. Pictures go to
// videoSink(), which lives as long as the engine.
class IHlsEngine {
public:
    using Listener = std::function<void(const HlsNotice&)>;

    virtual ~IHlsEngine() = default;

    virtual void setHardwareDecoding(bool on) = 0;
    virtual void setMaxBufferLength(double seconds) = 0;

    virtual void load(const QUrl& playlist) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void seek(double seconds) = 0;
    // Stops and forgets the playlist; no notice follows until the next load.
    virtual void close() = 0;
    virtual void setVolume(double volume) = 0;

    virtual double position() const = 0;
    virtual HlsLevel startLevel() const = 0;
    virtual QVideoSink* videoSink() = 0;

    virtual void setListener(Listener listener) = 0;
};

} // namespace vexa::platform::media
