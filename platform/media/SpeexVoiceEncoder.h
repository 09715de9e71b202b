#pragma once

#include "platform/media/IMicrophone.h"

#include <QByteArray>
#include <QList>

namespace vexa::platform::media {

class EchoReference;

// The microphone's voice chain at 16 kHz mono: gain, echo cancellation against what is played,
// noise suppression (speexdsp), then Speex wideband encoding, one 20 ms frame per FLV audio tag.
// Frames below the silence level, and silent frames the voice activity detection drops, are not sent.
// Without an echo reference the canceller hears silence as what is played.
class SpeexVoiceEncoder {
public:
    static constexpr int kFrameSamples = 320;      // 20 ms
    static constexpr char kTagHeader = char(0xb6); // Speex, 16-bit, mono

    explicit SpeexVoiceEncoder(EchoReference* echo = nullptr);
    ~SpeexVoiceEncoder();
    SpeexVoiceEncoder(const SpeexVoiceEncoder&) = delete;
    SpeexVoiceEncoder& operator=(const SpeexVoiceEncoder&) = delete;

    void apply(const MicrophoneSettings& settings);
    struct Packet {
        quint32 timestamp; // ms since the first frame
        QByteArray tag;
    };
    // Takes any number of samples; gives the tags of the frames completed.
    QList<Packet> encode(const QByteArray& pcm16k);
    // 0-100, of the last frame.
    int activityLevel() const { return level_; }

private:
    QByteArray encodeFrame(qint16* frame);

    void* encoder_ = nullptr;
    void* bits_ = nullptr;
    void* preprocess_ = nullptr;
    void* echo_ = nullptr;
    EchoReference* reference_ = nullptr;
    MicrophoneSettings settings_;
    bool applied_ = false;
    QByteArray pending_;
    quint64 frames_ = 0;
    int level_ = 0;
};

} // namespace vexa::platform::media
