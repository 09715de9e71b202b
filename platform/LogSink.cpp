#include "platform/LogSink.h"

#include <QDateTime>

#include <cstdio>

namespace vexa::platform {

namespace {
LogSink::Filter& filter() {
    static LogSink::Filter f;
    return f;
}
LogSink::Writer& writer() {
    static LogSink::Writer w;
    return w;
}
} // namespace

void LogSink::write(const QString& line) {
    const QString out = filter() ? filter()(line) : line;
    if (writer()) {
        writer()(out);
        return;
    }
    const QByteArray bytes = out.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QString LogSink::stamp() {
    // Asking the C library for the local zone on every line dominated the cost of busy logging;
    // the offset is looked up again once a minute, which still follows a change of zone or summer time.
    static qint64 offsetMinute = -1;
    static int offsetSeconds = 0;
    const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
    const qint64 minute = nowMs / 60000;
    if (minute != offsetMinute) {
        offsetMinute = minute;
        offsetSeconds = QDateTime::fromMSecsSinceEpoch(nowMs).offsetFromUtc();
    }
    const qint64 localSeconds = nowMs / 1000 + offsetSeconds;
    const int secondOfDay = int(((localSeconds % 86400) + 86400) % 86400);
    const int minutes = qAbs(offsetSeconds) / 60;
    char text[32];
    std::snprintf(text, sizeof text, "[%02d:%02d:%02d GMT%c%02d%02d]", secondOfDay / 3600,
                  secondOfDay / 60 % 60, secondOfDay % 60, offsetSeconds < 0 ? '-' : '+', minutes / 60,
                  minutes % 60);
    return QString::fromLatin1(text);
}

void LogSink::log(const QString& message) {
    write(QStringLiteral("log: ") + stamp() + message);
}
void LogSink::error(const QString& message) {
    write(QStringLiteral("error:") + message);
}

void LogSink::setFilter(Filter f) {
    filter() = std::move(f);
}
void LogSink::setWriter(Writer w) {
    writer() = std::move(w);
}

} // namespace vexa::platform
