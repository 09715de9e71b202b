#pragma once

#include <QString>

extern "C" {
#include <libavutil/error.h>
}

namespace vexa::platform::media {

// libav's text for an error code.
inline QString averror(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return QString::fromUtf8(buf);
}

} // namespace vexa::platform::media
