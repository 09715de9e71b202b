#include "platform/LogSink.h"
#include "platform/LogCategories.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLoggingCategory>
#include <QMutex>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <limits>

namespace vexa::platform {

namespace {
// Qt writes from its own threads (multimedia, network); one lock keeps lines whole and the filter
// and writer stable while a line passes.
QMutex& lock() {
    static QMutex m;
    return m;
}
LogSink::Filter& filter() {
    static LogSink::Filter f;
    return f;
}
LogSink::Writer& writer() {
    static LogSink::Writer w;
    return w;
}

void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    LogSink::handleQtMessage(type, context.category, message);
}

// A burst of lines on the main thread (a class of thousands filed at once) is handed to the output in
// one write when the event loop next turns, not one write a line. Other threads, failures and lines
// written while no loop runs (start-up, shutdown) go out at once. Called with the lock held.
std::atomic<bool> flushPosted{false};
void flushSoon() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread() || app->thread()->loopLevel() == 0 ||
        QCoreApplication::closingDown()) {
        std::fflush(stdout);
        return;
    }
    if (flushPosted.exchange(true)) return;
    QMetaObject::invokeMethod(
        app,
        [] {
            QMutexLocker guard(&lock());
            flushPosted = false;
            std::fflush(stdout);
        },
        Qt::QueuedConnection);
}
} // namespace

void LogSink::write(const QString& line) {
    writeLine(line, false);
}

void LogSink::writeLine(const QString& line, bool failure) {
    // A filter or writer that logs would come back here: such a line is dropped, never written
    // unfiltered.
    thread_local bool inside = false;
    if (inside) return;
    inside = true;
    {
        QMutexLocker guard(&lock());
        const QString out = filter() ? filter()(line) : line;
        if (writer()) {
            writer()(out);
        } else {
            const QByteArray bytes = out.toUtf8();
            std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
            std::fputc('\n', stdout);
            if (failure) {
                // Written out with every line before it; a user at a terminal sees failures apart
                // from the traffic, in the same line.
                std::fflush(stdout);
                std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
                std::fputc('\n', stderr);
                std::fflush(stderr);
            } else {
                flushSoon();
            }
        }
    }
    inside = false;
}

QString LogSink::stamp() {
    // Asking the C library for the local zone on every line dominated the cost of busy logging;
    // the offset is looked up again once a minute, which still follows a change of zone or summer time.
    static std::atomic<qint64> offsetMinute{-1};
    static std::atomic<int> offsetSecondsCache{0};
    const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
    const qint64 minute = nowMs / 60000;
    int offsetSeconds = offsetSecondsCache.load(std::memory_order_relaxed);
    if (minute != offsetMinute.load(std::memory_order_acquire)) {
        offsetSeconds = QDateTime::fromMSecsSinceEpoch(nowMs).offsetFromUtc();
        offsetSecondsCache.store(offsetSeconds, std::memory_order_relaxed);
        offsetMinute.store(minute, std::memory_order_release);
    }
    const qint64 localSeconds = nowMs / 1000 + offsetSeconds;
    // A burst writes many lines within one second: the text is made once a second per thread.
    thread_local qint64 lastSeconds = std::numeric_limits<qint64>::min();
    thread_local int lastOffset = 0;
    thread_local QString lastText;
    if (localSeconds == lastSeconds && offsetSeconds == lastOffset) return lastText;
    const int secondOfDay = int(((localSeconds % 86400) + 86400) % 86400);
    const int minutes = qAbs(offsetSeconds) / 60;
    char text[32];
    std::snprintf(text, sizeof text, "[%02d:%02d:%02d GMT%c%02d%02d]", secondOfDay / 3600,
                  secondOfDay / 60 % 60, secondOfDay % 60, offsetSeconds < 0 ? '-' : '+', minutes / 60,
                  minutes % 60);
    lastSeconds = localSeconds;
    lastOffset = offsetSeconds;
    lastText = QString::fromLatin1(text);
    return lastText;
}

void LogSink::log(const QString& message) {
    log(lcPlatform(), message);
}
void LogSink::log(const QLoggingCategory& category, const QString& message) {
    if (!category.isInfoEnabled()) return;
    write(QStringLiteral("log: ") + stamp() + message);
}
void LogSink::error(const QString& message) {
    error(lcPlatform(), message);
}
void LogSink::error(const QLoggingCategory& category, const QString& message) {
    if (!category.isWarningEnabled()) return;
    writeLine(QStringLiteral("error:") + message, true);
}
void LogSink::trace(const QLoggingCategory& category, const QString& message) {
    if (!category.isDebugEnabled()) return;
    write(QStringLiteral("log: ") + stamp() + message);
}

void LogSink::handleQtMessage(QtMsgType type, const char* category, const QString& message) {
    QString tagged = message;
    if (category && std::strcmp(category, "default") != 0)
        tagged = QLatin1Char('[') + QLatin1String(category) + QStringLiteral("] ") + message;
    if (type == QtDebugMsg || type == QtInfoMsg)
        write(QStringLiteral("log: ") + stamp() + tagged);
    else
        writeLine(QStringLiteral("error:") + tagged, true);
}

void LogSink::installMessageHandler() {
    qInstallMessageHandler(messageHandler);
}

void LogSink::setFilter(Filter f) {
    QMutexLocker guard(&lock());
    filter() = std::move(f);
}
void LogSink::setWriter(Writer w) {
    QMutexLocker guard(&lock());
    writer() = std::move(w);
}

} // namespace vexa::platform
