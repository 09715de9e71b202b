/*
 * Turns FLV audio tags, one at a time, into 16-bit interleaved samples, keeping one libavcodec
 * decoder open from tag to tag. decode reads the header byte, opens the codec again when the
 * format, rate or channel count has changed, sends the payload and passes each frame it gets back
 * to convert, which appends to the caller's output. convert builds its resampler from the frame
 * itself, because the decoder picks the sample format. closeCodec drops codec and resampler
 * together, so neither outlives a change of stream.
 */
#include "platform/media/AudioTagDecoder.h"
#include "platform/media/Libav.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace vexa::platform::media {

namespace {
enum SoundFormat {
    PcmPlatform = 0,
    Adpcm = 1,
    Mp3 = 2,
    PcmLittle = 3,
    Nelly16k = 4,
    Nelly8k = 5,
    Nelly = 6,
    G711A = 7,
    G711U = 8,
    Aac = 10,
    Speex = 11,
    Mp38k = 14,
};
constexpr int kRates[4] = {5512, 11025, 22050, 44100};

} // namespace

AudioTagDecoder::AudioTagDecoder()
    : packet_(av_packet_alloc())
    , frame_(av_frame_alloc()) {}

AudioTagDecoder::~AudioTagDecoder() {
    closeCodec();
    av_packet_free(&packet_);
    av_buffer_unref(&packetBuffer_);
    av_frame_free(&frame_);
}

// Both free calls accept null and leave the pointer null, so this may run with nothing open.
void AudioTagDecoder::closeCodec() {
    avcodec_free_context(&ctx_);
    swr_free(&swr_);
    swrFormat_ = -1;
}

bool AudioTagDecoder::open(int codecId, int sampleRate, int channels, const QByteArray& extradata) {
    closeCodec();
    const AVCodec* codec = avcodec_find_decoder(AVCodecID(codecId));
    if (!codec) {
        error_ = QStringLiteral("no decoder for audio codec %1").arg(codecId);
        return false;
    }
    ctx_ = avcodec_alloc_context3(codec);
    ctx_->sample_rate = sampleRate;
    av_channel_layout_default(&ctx_->ch_layout, channels);
    if (codecId == AV_CODEC_ID_PCM_S16LE || codecId == AV_CODEC_ID_PCM_U8) ctx_->bits_per_coded_sample = 16;
    // Must come before avcodec_open2, because a decoder such as AAC reads its configuration while
    // it opens.
    setExtradata(ctx_, extradata);
    const int rc = avcodec_open2(ctx_, codec, nullptr);
    if (rc < 0) {
        error_ = QStringLiteral("audio decoder did not open: ") + averror(rc);
        avcodec_free_context(&ctx_);
        return false;
    }
    return true;
}

bool AudioTagDecoder::decode(const QByteArray& tag, Output& out) {
    out = Output{};
    if (tag.isEmpty()) return true;
    // The top four bits are the format, then come two bits of rate index, one of sample size and
    // one for stereo: 0x2F is format 2 (Mp3), index 3 (44100) and two channels.
    const auto head = quint8(tag.at(0));
    const int format = head >> 4;
    int rate = kRates[(head >> 2) & 3];
    int channels = (head & 1) ? 2 : 1;
    int payloadOffset = 1;
    AVCodecID id = AV_CODEC_ID_NONE;
    QByteArray extradata;

    switch (format) {
    // For Speex the rate and channel bits of the header are overridden, as the format fixes both;
    // several cases below do the same for one or both.
    case Speex:
        id = AV_CODEC_ID_SPEEX;
        rate = 16000;
        channels = 1;
        break;
    case Nelly16k:
        id = AV_CODEC_ID_NELLYMOSER;
        rate = 16000;
        channels = 1;
        break;
    case Nelly8k:
        id = AV_CODEC_ID_NELLYMOSER;
        rate = 8000;
        channels = 1;
        break;
    case Nelly:
        id = AV_CODEC_ID_NELLYMOSER;
        break;
    case Mp3:
        id = AV_CODEC_ID_MP3;
        break;
    case Mp38k:
        id = AV_CODEC_ID_MP3;
        rate = 8000;
        break;
    case PcmLittle:
    case PcmPlatform:
        id = (head & 2) ? AV_CODEC_ID_PCM_S16LE : AV_CODEC_ID_PCM_U8;
        break;
    case G711A:
        id = AV_CODEC_ID_PCM_ALAW;
        rate = 8000;
        break;
    case G711U:
        id = AV_CODEC_ID_PCM_MULAW;
        rate = 8000;
        break;
    case Adpcm:
        id = AV_CODEC_ID_ADPCM_SWF;
        break;
    case Aac: {
        if (tag.size() < 2) return true;
        payloadOffset = 2;
        if (tag.at(1) == 0) { // the AudioSpecificConfig: (re)open with it
            // Cleared before opening, so after a failure codecId() gives -1 and not the former
            // format.
            soundFormat_ = -1;
            if (!open(AV_CODEC_ID_AAC, 44100, 2, tag.mid(2))) return false;
            soundFormat_ = Aac;
            return true;
        }
        // Sound that comes before any configuration still gets a decoder, opened without
        // extradata.
        if (!ctx_ || soundFormat_ != Aac) {
            if (!open(AV_CODEC_ID_AAC, 44100, 2, {})) return false;
            soundFormat_ = Aac;
        }
        break;
    }
    default:
        error_ = QStringLiteral("unsupported audio format %1").arg(format);
        return false;
    }

    // AAC has settled its own opening above, so its header bits never cause a reopen here.
    if (format != Aac && (!ctx_ || soundFormat_ != format || rate != rate_ || channels != channels_)) {
        soundFormat_ = -1;
        if (!open(id, rate, channels, extradata)) return false;
        soundFormat_ = format;
        rate_ = rate;
        channels_ = channels;
    }

    // An empty packet would tell libavcodec to drain, after which it takes no more input until
    // flushed.
    if (tag.size() <= payloadOffset) return true;
    if (!fillPacket(packet_, packetBuffer_, tag.constData() + payloadOffset, tag.size() - payloadOffset))
        return false;
    int rc = avcodec_send_packet(ctx_, packet_);
    av_packet_unref(packet_);
    if (rc < 0 && rc != AVERROR(EAGAIN)) {
        error_ = QStringLiteral("audio packet refused: ") + averror(rc);
        return false;
    }
    for (;;) {
        rc = avcodec_receive_frame(ctx_, frame_);
        // EAGAIN is the normal way out: the decoder wants the next tag. One packet may give no
        // frame or several.
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) break;
        if (rc < 0) {
            error_ = QStringLiteral("audio decoding failed: ") + averror(rc);
            return false;
        }
        const bool ok = convert(out);
        av_frame_unref(frame_);
        if (!ok) return false;
    }
    return true;
}

bool AudioTagDecoder::convert(Output& out) {
    const int channels = frame_->ch_layout.nb_channels > 0 ? frame_->ch_layout.nb_channels : 1;
    const int rate = frame_->sample_rate > 0 ? frame_->sample_rate : ctx_->sample_rate;
    // One Output carries a single rate and channel count, so a later frame of the same tag that
    // differs is left out without an error.
    if (out.sampleRate && (out.sampleRate != rate || out.channels != channels))
        return true; // keep one format
    if (!swr_ || swrRate_ != rate || swrChannels_ != channels || swrFormat_ != frame_->format) {
        swr_free(&swr_);
        AVChannelLayout layout;
        av_channel_layout_default(&layout, channels);
        if (swr_alloc_set_opts2(&swr_, &layout, AV_SAMPLE_FMT_S16, rate, &layout,
                                AVSampleFormat(frame_->format), rate, 0, nullptr) < 0 ||
            swr_init(swr_) < 0) {
            error_ = QStringLiteral("no sample conversion for this audio");
            swr_free(&swr_);
            return false;
        }
        swrRate_ = rate;
        swrChannels_ = channels;
        swrFormat_ = frame_->format;
    }
    // An upper bound, so the buffer is grown to it and then cut to what was written: 1024 stereo
    // samples take 1024 * 2 * 2 = 4096 bytes.
    const int maxOut = swr_get_out_samples(swr_, frame_->nb_samples);
    const qsizetype before = out.pcm.size();
    out.pcm.resize(before + qsizetype(maxOut) * channels * 2);
    auto* dst = reinterpret_cast<uint8_t*>(out.pcm.data() + before);
    const int got = swr_convert(swr_, &dst, maxOut, const_cast<const uint8_t**>(frame_->extended_data),
                                frame_->nb_samples);
    if (got < 0) {
        out.pcm.resize(before);
        error_ = QStringLiteral("sample conversion failed");
        return false;
    }
    out.pcm.resize(before + qsizetype(got) * channels * 2);
    out.samples += got;
    out.sampleRate = rate;
    out.channels = channels;
    return true;
}

} // namespace vexa::platform::media
