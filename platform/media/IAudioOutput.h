#pragma once

#include <QByteArray>

namespace vexa::platform::media {

// Where one stream's decoded sound goes. Samples are signed 16-bit, interleaved; the volume is
// already applied. Called from the stream's decoding thread only.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;
    virtual void write(const QByteArray& pcm16, int sampleRate, int channels) = 0;
    // Drops what is queued (a pause, a close).
    virtual void reset() = 0;
    // How much sound is written but not yet heard, in ms.
    virtual double bufferedMs() const { return 0; }
    // Sound queued beyond this (in ms, besides the device's own buffer) loses its oldest part, so a
    // burst does not become a lasting delay.
    virtual void setMaxQueuedMs(int ms) { (void)ms; }
    // Times the device ran dry while playing; may be read from any thread.
    virtual qint64 underruns() const { return 0; }
};

} // namespace vexa::platform::media
