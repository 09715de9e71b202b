#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace vexa::platform::media {

// A short sound the application plays by name (a notice, a click): one playback at a time, which is
// its channel. Times are in ms. Used on the main thread.
class ISound {
public:
    using ErrorListener = std::function<void(const QString& why)>;

    virtual ~ISound() = default;
    // Starts loading from a file path or URL; a failure is told to the error listener.
    virtual void load(const QString& source, int bufferMs) = 0;
    virtual void setErrorListener(ErrorListener listener) = 0;
    // A new playback from `startMs`, repeated `loops` more times.
    virtual void play(double startMs, int loops) = 0;
    // Stops the playback; its position stays where it stopped.
    virtual void stop() = 0;
    virtual double position() const = 0;
    virtual double length() const = 0;
    // The playback's volume, 0-1.
    virtual void setVolume(double volume) = 0;
    virtual double volume() const = 0;
};

using SoundFactory = std::function<std::unique_ptr<ISound>()>;

} // namespace vexa::platform::media
