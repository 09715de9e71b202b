#pragma once

#include "platform/media/EchoReference.h"
#include "platform/media/GlobalVolume.h"
#include "platform/media/IAudioOutput.h"

#include <QAudioDevice>

#include <functional>
#include <memory>

namespace vexa::platform::media {

// The application's one sound output. Each played stream gets an output of its own (createOutput):
// a queue of its decoded sound, converted to the mixer's format on the stream's decoding thread.
// The mixer owns the device, on a thread of its own: in one callback it takes from every queue, sums,
// applies the global volume, clips, and puts what is played on the echo reference at the time it will
// be heard. The device opens with the first sound and closes when the last stream output goes. A
// mixer without a device is driven by calls to mix() (the tests do so).
class AudioMixer {
public:
    using DeviceSource = std::function<QAudioDevice()>;

    // The device's own buffer: all of it is heard as delay while sound plays. What rides out bursts
    // and late packets is each stream's queue (MediaPlayback::kOutputMarginMs); the device only has
    // to outlast the pump below and a late wake-up of its thread.
    static constexpr int kDeviceBufferMs = 40;
    static constexpr int kPumpMs = 10;
    // A stream that has run out while others have sound is waited for until the device holds no more
    // than this; then the others go on without it.
    static constexpr int kLowWaterMs = 15;
    // A device that holds sound and has played none of it this long is filled up to start it.
    static constexpr int kStallMs = 40;
    // A device that has run dry waits this long after sound comes before it plays again, so that it
    // holds more than one burst of a live stream.
    static constexpr int kRestartMs = 10;
    // What a stream's queue keeps until the stream sets its own bound.
    static constexpr int kBacklogMs = 500;

    // `device` is asked for the output device each time the device is opened; none: no device.
    explicit AudioMixer(DeviceSource device = nullptr, int sampleRate = 48000, int channels = 2);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // An output for one stream; it may outlive the mixer (then it plays nowhere). Called on the
    // thread that made the mixer.
    std::unique_ptr<IAudioOutput> createOutput();
    // Mutes and restores act on this; the HLS player and sound effects follow it.
    const std::shared_ptr<GlobalVolume>& globalVolume() const;
    EchoReference& echoReference();
    int sampleRate() const;
    int channels() const;

    // Fills `frames` frames of the mix into `out` (interleaved) and takes them from the queues, as
    // the device's feed does; `aheadFrames` is how much the device holds before these are heard.
    void mix(qint16* out, int frames, int aheadFrames = 0);
    // How many frames the device's feed would take now, holding `heldFrames` with room for
    // `freeFrames` (0: it waits).
    int framesToWrite(int heldFrames, int freeFrames);

    struct Hub;

private:
    std::shared_ptr<Hub> hub_;
    bool started_ = false;
};

} // namespace vexa::platform::media
