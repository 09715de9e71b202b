#include "platform/media/FfmpegLog.h"
#include "platform/LogCategories.h"
#include "platform/LogSink.h"
#include "platform/media/LibavLibraries.h"

#include <QString>
#include <cstdarg>

extern "C" {
#include <libavutil/log.h>
}

namespace vexa::platform::media {

namespace {

// Called on whichever thread decodes; LogSink is safe from any thread.
void ffmpegLine(void* context, int level, const char* format, va_list args) {
    if (level > AV_LOG_INFO) return;
    char line[1024];
    // The prefix names the component ("[nellymoser @ 0x...]"); libav keeps it across calls.
    static thread_local int printPrefix = 1;
    const int length = av_log_format_line2(context, level, format, args, line, sizeof line, &printPrefix);
    if (length <= 0) return;
    QString text = QString::fromUtf8(line).trimmed();
    if (text.isEmpty()) return;
    text.prepend(QStringLiteral("ffmpeg: "));
    if (level <= AV_LOG_WARNING)
        LogSink::error(lcMedia(), text);
    else if (lcMedia().isDebugEnabled())
        LogSink::trace(lcMedia(), text);
}

} // namespace

void installFfmpegLog() {
    // FFmpeg writes nothing before it is opened, so its callback is set as it opens.
    LibavLibraries::onLoad([](LibavLibraries::Find find) {
        reinterpret_cast<decltype(&av_log_set_callback)>(find("av_log_set_callback"))(ffmpegLine);
    });
}

} // namespace vexa::platform::media
