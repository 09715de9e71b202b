#pragma once

#include "support/http/HttpTestServer.h"
#include "support/media/FfmpegTool.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vexa::test {

// A few seconds of a 440 Hz tone and ffmpeg's test picture (320 x 240) as an HLS playlist of
// one-second segments, made by the ffmpeg tool in a folder of its own.
class HlsFiles {
public:
    bool make(double seconds = 4) {
        if (!FfmpegTool::available()) return false;
        FfmpegTool ffmpeg;
        ffmpeg.start({"-f",        "lavfi",
                      "-i",        "testsrc=size=320x240:rate=25",
                      "-f",        "lavfi",
                      "-i",        "sine=frequency=440:sample_rate=44100",
                      "-t",        QString::number(seconds),
                      "-c:v",      "libx264",
                      "-pix_fmt",  "yuv420p",
                      "-g",        "25",
                      "-c:a",      "aac",
                      "-shortest", "-f",
                      "hls",       "-hls_time",
                      "1",         "-hls_list_size",
                      "0",         "-hls_playlist_type",
                      "vod",       dir.filePath("playlist.m3u8")});
        return ffmpeg.finish() && QFile::exists(dir.filePath("playlist.m3u8"));
    }
    // Serves the playlist and its segments under the folder path (which ends with "/").
    void serve(HttpTestServer& http, const QString& folder) const {
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files)) {
            QFile f(dir.filePath(name));
            f.open(QIODevice::ReadOnly);
            const QByteArray type =
                name.endsWith(QLatin1String(".m3u8")) ? "application/vnd.apple.mpegurl" : "video/mp2t";
            http.route(folder + name, HttpResponse::ok(f.readAll(), type));
        }
    }

    QTemporaryDir dir;
};

} // namespace vexa::test
