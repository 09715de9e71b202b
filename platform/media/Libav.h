#pragma once

#include <QByteArray>
#include <QString>

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

namespace vexa::platform::media {

// libav's text for an error code.
inline QString averror(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return QString::fromUtf8(buf);
}

// Gives a decoder context its stream's codec configuration; libav wants the copy padded.
inline void setExtradata(AVCodecContext* ctx, const QByteArray& extradata) {
    if (extradata.isEmpty()) return;
    ctx->extradata = static_cast<uint8_t*>(av_mallocz(extradata.size() + AV_INPUT_BUFFER_PADDING_SIZE));
    if (!ctx->extradata) return;
    std::memcpy(ctx->extradata, extradata.constData(), size_t(extradata.size()));
    ctx->extradata_size = int(extradata.size());
}

} // namespace vexa::platform::media
