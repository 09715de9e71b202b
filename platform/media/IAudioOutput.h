#pragma once

#include <QByteArray>

namespace vexa::platform::media {

// Where one stream's decoded sound goes. Samples are signed 16-bit, interleaved; the stream's volume is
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
    // The output applies the global volume and puts what it plays on the echo reference itself (a
    // mixer's), so the stream does neither.
    virtual bool mixesGlobally() const { return false; }
};

} // namespace vexa::platform::media
