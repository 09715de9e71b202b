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
    const QDateTime now = QDateTime::currentDateTime();
    const int offset = now.offsetFromUtc();
    const int minutes = qAbs(offset) / 60;
    return QStringLiteral("[%1 GMT%2%3%4]")
        .arg(now.toString(QStringLiteral("HH:mm:ss")))
        .arg(offset < 0 ? QChar('-') : QChar('+'))
        .arg(minutes / 60, 2, 10, QChar('0'))
        .arg(minutes % 60, 2, 10, QChar('0'));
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
