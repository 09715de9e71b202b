#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace vexa::platform::media {

// The voice set-up of a microphone, as the classroom adjusts it.
struct MicrophoneSettings {
    QString codec = QStringLiteral("Speex");
    int silenceLevel = 10;   // 0-100; 0 sends every frame
    bool enableVAD = true;   // Speex voice activity detection
    int framesPerPacket = 2; // Speex frames in one audio message
    bool useEchoSuppression = false;
    int gain = 50;                                       // 0-100, 50 leaves the signal as captured
    int noiseSuppressionLevel = -30;                     // dB, 0 switches suppression off
    int encodeQuality = 6;                               // Speex quality 0-10
    QString enhancedMode = QStringLiteral("fullDuplex"); // "fullDuplex", "headset", "off", ...
};

// A capture device that gives 16 kHz mono 16-bit frames. Consumers (a publishing stream) listen to
// the captured frames; listeners are called on the capture thread, so they must only copy or queue.
class IMicrophone {
public:
    using FrameListener = std::function<void(const QByteArray& pcm16k)>;
    static constexpr int kSampleRate = 16000;

    virtual ~IMicrophone() = default;
    virtual QString name() const = 0;
    virtual int index() const = 0;
    // The acoustic echo-cancelling variant of the device; only it has enhanced options.
    virtual bool isEnhanced() const = 0;
    virtual MicrophoneSettings settings() const = 0;
    virtual void setSettings(const MicrophoneSettings& settings) = 0;
    // Capture runs while at least one listener is attached.
    virtual int addFrameListener(FrameListener listener) = 0;
    virtual void removeFrameListener(int id) = 0;
    // The last frame's level, 0-100.
    virtual int activityLevel() const = 0;
};

} // namespace vexa::platform::media
