/*
 * Turns 16 kHz, 16-bit microphone samples into Speex wideband packets, each a header byte followed
 * by one encoded frame. encode() cuts the input into whole frames, and encodeFrame() takes each
 * through gain, echo cancelling, noise suppression, a level gate and the codec, in that order.
 * These stages keep state from frame to frame, so sound has to be fed in the order it was
 * recorded. Settings are applied on the first encode() if apply() has not been called before.
 */
#include "platform/media/SpeexVoiceEncoder.h"

#include "platform/media/EchoReference.h"

#include <speex/speex.h>
#include <speex/speex_echo.h>
#include <speex/speex_preprocess.h>

#include <cmath>
#include <cstdlib>

namespace vexa::platform::media {

namespace {
constexpr int kRate = 16000;
constexpr int kEchoTail = kRate / 5; // 200 ms
} // namespace

SpeexVoiceEncoder::SpeexVoiceEncoder(EchoReference* echo)
    : reference_(echo) {
    encoder_ = speex_encoder_init(speex_lib_get_mode(SPEEX_MODEID_WB));
    auto* bits = new SpeexBits;
    speex_bits_init(bits);
    bits_ = bits;
    int rate = kRate;
    speex_encoder_ctl(encoder_, SPEEX_SET_SAMPLING_RATE, &rate);
    preprocess_ = speex_preprocess_state_init(kFrameSamples, kRate);
    echo_ = speex_echo_state_init(kFrameSamples, kEchoTail);
    speex_echo_ctl(static_cast<SpeexEchoState*>(echo_), SPEEX_ECHO_SET_SAMPLING_RATE, &rate);
}

SpeexVoiceEncoder::~SpeexVoiceEncoder() {
    if (reference_ && applied_ && settings_.useEchoSuppression) reference_->setActive(false);
    speex_encoder_destroy(encoder_);
    auto* bits = static_cast<SpeexBits*>(bits_);
    speex_bits_destroy(bits);
    delete bits;
    speex_preprocess_state_destroy(static_cast<SpeexPreprocessState*>(preprocess_));
    speex_echo_state_destroy(static_cast<SpeexEchoState*>(echo_));
}

void SpeexVoiceEncoder::apply(const MicrophoneSettings& s) {
    // Before the first apply() echo suppression counts as off, whatever settings_ holds, so
    // turning it on then still activates the reference.
    const bool wasEcho = applied_ && settings_.useEchoSuppression;
    int quality = qBound(0, s.encodeQuality, 10);
    speex_encoder_ctl(encoder_, SPEEX_SET_QUALITY, &quality);
    int vad = s.enableVAD ? 1 : 0;
    speex_encoder_ctl(encoder_, SPEEX_SET_VAD, &vad);
    speex_encoder_ctl(encoder_, SPEEX_SET_DTX, &vad);

    auto* pp = static_cast<SpeexPreprocessState*>(preprocess_);
    // Levels are in decibels: one below 0 turns noise suppression on, 0 leaves it off, and -120 is
    // held at -90.
    int denoise = s.noiseSuppressionLevel < 0 ? 1 : 0;
    speex_preprocess_ctl(pp, SPEEX_PREPROCESS_SET_DENOISE, &denoise);
    int suppress = qBound(-90, s.noiseSuppressionLevel, 0);
    if (denoise) speex_preprocess_ctl(pp, SPEEX_PREPROCESS_SET_NOISE_SUPPRESS, &suppress);
    speex_preprocess_ctl(pp, SPEEX_PREPROCESS_SET_ECHO_STATE, s.useEchoSuppression ? echo_ : nullptr);

    if (reference_ && s.useEchoSuppression != wasEcho) reference_->setActive(s.useEchoSuppression);
    settings_ = s;
    applied_ = true;
}

QList<SpeexVoiceEncoder::Packet> SpeexVoiceEncoder::encode(const QByteArray& pcm16k) {
    if (!applied_) apply(settings_);
    QList<Packet> out;
    pending_.append(pcm16k);
    constexpr int frameBytes = kFrameSamples * 2;
    qsizetype pos = 0;
    // Only whole frames are taken: at 640 bytes for 20 ms, 1000 bytes give one frame and leave 360
    // for the next call.
    for (; pos + frameBytes <= pending_.size(); pos += frameBytes) {
        qint16 frame[kFrameSamples];
        memcpy(frame, pending_.constData() + pos, frameBytes);
        // Dropped frames are counted too, so silence leaves a gap: with frame 1 dropped, frame 2
        // is still stamped 40.
        const quint32 timestamp = quint32(frames_ * 20);
        ++frames_;
        QByteArray tag = encodeFrame(frame);
        if (!tag.isEmpty()) out.append({timestamp, tag});
    }
    pending_.remove(0, pos);
    return out;
}

QByteArray SpeexVoiceEncoder::encodeFrame(qint16* frame) {
    // Gain 50 keeps the level; 100 doubles it, 0 mutes.
    const double gain = qBound(0, settings_.gain, 100) / 50.0;
    // Louder samples are clipped, not wrapped: 20000 at gain 100 becomes 40000 and is held at
    // 32767.
    if (std::abs(gain - 1.0) > 1e-6)
        for (int i = 0; i < kFrameSamples; ++i)
            frame[i] = qint16(qBound(-32768L, std::lround(frame[i] * gain), 32767L));

    if (settings_.useEchoSuppression) {
        // Starts as zeros, so without a reference the canceller compares against silence.
        qint16 played[kFrameSamples] = {}, clean[kFrameSamples];
        if (reference_) reference_->take(played, kFrameSamples);
        speex_echo_cancellation(static_cast<SpeexEchoState*>(echo_), frame, played, clean);
        memcpy(frame, clean, sizeof clean);
    }
    speex_preprocess_run(static_cast<SpeexPreprocessState*>(preprocess_), frame);

    int peak = 0;
    for (int i = 0; i < kFrameSamples; ++i)
        peak = qMax(peak, std::abs(int(frame[i])));
    level_ = int(std::lround(100.0 * peak / 32768.0));
    // The gate sits after the echo and noise stages, so those keep adapting through silence. A
    // peak of 16384, half of full scale, is level 50.
    if (settings_.silenceLevel > 0 && level_ < settings_.silenceLevel) return {};

    auto* bits = static_cast<SpeexBits*>(bits_);
    speex_bits_reset(bits);
    const int transmit = speex_encode_int(encoder_, frame, bits);
    // With VAD on, the codec returns 0 for a frame that need not be sent.
    if (transmit == 0 && settings_.enableVAD) return {};
    QByteArray tag(1 + speex_bits_nbytes(bits), '\0');
    tag[0] = kTagHeader;
    const int n = speex_bits_write(bits, tag.data() + 1, int(tag.size() - 1));
    tag.resize(1 + n);
    return tag;
}

} // namespace vexa::platform::media
