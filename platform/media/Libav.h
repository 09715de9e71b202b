#pragma once

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/buffer.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
#include <libswresample/swresample.h>
}

namespace vexa::platform::media {

// Packet buffers are made at least this large, so the next tags mostly fit.
constexpr size_t kPacketBufferBytes = size_t(16) * 1024;

// libav's text for an error code.
inline QString averror(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return QString::fromUtf8(buf);
}

// A converter of interleaved 16-bit sound between rates and channel counts (the default layout of
// each count), or null when libswresample refuses them.
inline SwrContext* s16Converter(int inRate, int inChannels, int outRate, int outChannels) {
    SwrContext* swr = nullptr;
    AVChannelLayout in, out;
    av_channel_layout_default(&in, inChannels);
    av_channel_layout_default(&out, outChannels);
    if (swr_alloc_set_opts2(&swr, &out, AV_SAMPLE_FMT_S16, outRate, &in, AV_SAMPLE_FMT_S16, inRate, 0,
                            nullptr) < 0 ||
        swr_init(swr) < 0)
        swr_free(&swr);
    return swr;
}

// Gives a decoder context its stream's codec configuration; libav wants the copy padded.
inline void setExtradata(AVCodecContext* ctx, const QByteArray& extradata) {
    if (extradata.isEmpty()) return;
    ctx->extradata = static_cast<uint8_t*>(av_mallocz(extradata.size() + AV_INPUT_BUFFER_PADDING_SIZE));
    if (!ctx->extradata) return;
    std::memcpy(ctx->extradata, extradata.constData(), size_t(extradata.size()));
    ctx->extradata_size = int(extradata.size());
}

// Puts a copy of `size` bytes into `packet` (padded, as libav wants), in `buffer` when the decoder has
// let go of it since the last packet: a played stream's tags then cost no allocation each.
inline bool fillPacket(AVPacket* packet, AVBufferRef*& buffer, const char* data, qsizetype size) {
    const size_t need = size_t(size) + AV_INPUT_BUFFER_PADDING_SIZE;
    if (!buffer || !av_buffer_is_writable(buffer) || size_t(buffer->size) < need) {
        av_buffer_unref(&buffer);
        buffer = av_buffer_alloc(std::max<size_t>(need, kPacketBufferBytes));
        if (!buffer) return false;
    }
    std::memcpy(buffer->data, data, size_t(size));
    std::memset(buffer->data + size, 0, AV_INPUT_BUFFER_PADDING_SIZE);
    packet->buf = av_buffer_ref(buffer);
    if (!packet->buf) return false;
    packet->data = buffer->data;
    packet->size = int(size);
    return true;
}

} // namespace vexa::platform::media
