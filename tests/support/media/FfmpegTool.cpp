/*
 * Runs ffmpeg as a background child process and ffprobe as a short blocking one. start() launches,
 * then finish() waits for a natural end or stop() cuts it short; both collect the merged stdout
 * and stderr into `output_`. The destructor calls stop(), so no ffmpeg outlives its object.
 */
#include "support/media/FfmpegTool.h"

#include <QMap>
#include <QStandardPaths>

namespace vexa::test {

bool FfmpegTool::available() {
    return !QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty();
}

void FfmpegTool::start(const QStringList& args) {
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.start(QStringLiteral("ffmpeg"),
                   QStringList{"-hide_banner", "-loglevel", "error", "-nostdin", "-y"} + args);
    process_.waitForStarted(5000);
}

bool FfmpegTool::finish(int timeoutMs) {
    // The wait also returns false when the process has already ended; stop() then returns at once
    // and the exit code still decides the result.
    if (!process_.waitForFinished(timeoutMs)) stop();
    output_ += QString::fromUtf8(process_.readAll());
    return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}

void FfmpegTool::stop() {
    if (process_.state() == QProcess::NotRunning) return;
    // Asks politely first, so ffmpeg can close its output file properly; kill() is for a process
    // that ignores this for 3 seconds.
    process_.terminate();
    if (!process_.waitForFinished(3000)) {
        process_.kill();
        process_.waitForFinished(2000);
    }
    output_ += QString::fromUtf8(process_.readAll());
}

FfmpegTool::~FfmpegTool() {
    stop();
}

QMap<QString, QString> FfmpegTool::probe(const QString& file, const QString& kind) {
    QProcess p;
    p.start(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", kind + ":0", "-show_entries",
                                        "stream=codec_name,sample_rate,channels,width,height", "-of",
                                        "default=noprint_wrappers=1", file});
    QMap<QString, QString> out;
    // A failed start or a timeout gives an empty map.
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        return out;
    }
    for (const QString& line :
         QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype eq = line.indexOf(u'=');
        // Splits at the first equals sign: "sample_rate=48000" becomes sample_rate and 48000.
        // Lines without a key are dropped.
        if (eq > 0) out.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return out;
}

} // namespace vexa::test
