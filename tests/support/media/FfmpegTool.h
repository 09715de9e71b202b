#pragma once

#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace vexa::test {

// The ffmpeg and ffprobe command-line tools, run as child processes that end with the test.
class FfmpegTool {
public:
    static bool available();
    // Starts ffmpeg with these arguments (after -hide_banner -loglevel error -nostdin); runs in the
    // background.
    void start(const QStringList& args);
    // Waits for it to end on its own (up to timeoutMs, then kills it); true for exit code 0.
    bool finish(int timeoutMs = 20000);
    void stop();
    bool running() const { return process_.state() != QProcess::NotRunning; }
    qint64 pid() const { return process_.processId(); }
    QString output() const { return output_; }
    ~FfmpegTool();

    // ffprobe's answer for the first stream of `file` (or URL) of the given kind ("a" or "v"):
    // codec_name, sample_rate, channels, width, height ... as key=value entries.
    static QMap<QString, QString> probe(const QString& file, const QString& kind);

private:
    QProcess process_;
    QString output_;
};

} // namespace vexa::test
