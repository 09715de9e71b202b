#include "platform/LogSink.h"
#include "platform/LogCategories.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLoggingCategory>
#include <QMutex>
#include <QStringBuilder>
#include <QStringEncoder>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <limits>
#include <time.h>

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
            // Encoded into one buffer that lives as long as the thread: a burst of thousands of
            // lines then allocates nothing here, and each line is one write with its line end.
            thread_local QByteArray bytes;
            thread_local QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
            bytes.resize(utf8.requiredSpace(out.size()) + 1);
            char* end = utf8.appendToBuffer(bytes.data(), out);
            *end++ = '\n';
            const size_t size = size_t(end - bytes.constData());
            std::fwrite(bytes.constData(), 1, size, stdout);
            if (failure) {
                // Written out with every line before it; a user at a terminal sees failures apart
                // from the traffic, in the same line.
                std::fflush(stdout);
                std::fwrite(bytes.constData(), 1, size, stderr);
                std::fflush(stderr);
            } else {
                flushSoon();
            }
        }
    }
    inside = false;
}

namespace {
// Milliseconds since the epoch. The stamp shows whole seconds, so the kernel's coarse clock (a few
// milliseconds behind at most) does, at a fraction of the precise clock's cost on a busy line.
qint64 nowMs() {
#ifdef CLOCK_REALTIME_COARSE
    timespec now{};
    if (clock_gettime(CLOCK_REALTIME_COARSE, &now) == 0)
        return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
#endif
    return QDateTime::currentMSecsSinceEpoch();
}

const QString& stampOfNow() {
    // Asking the C library for the local zone on every line dominated the cost of busy logging;
    // the offset is looked up again once a minute, which still follows a change of zone or summer time.
    static std::atomic<qint64> offsetMinute{-1};
    static std::atomic<int> offsetSecondsCache{0};
    const qint64 now = nowMs();
    const qint64 minute = now / 60000;
    int offsetSeconds = offsetSecondsCache.load(std::memory_order_relaxed);
    if (minute != offsetMinute.load(std::memory_order_acquire)) {
        offsetSeconds = QDateTime::fromMSecsSinceEpoch(now).offsetFromUtc();
        offsetSecondsCache.store(offsetSeconds, std::memory_order_relaxed);
        offsetMinute.store(minute, std::memory_order_release);
    }
    const qint64 localSeconds = now / 1000 + offsetSeconds;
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
} // namespace

QString LogSink::stamp() {
    return stampOfNow();
}

void LogSink::log(const QString& message) {
    log(lcPlatform(), message);
}
void LogSink::log(const QLoggingCategory& category, const QString& message) {
    if (!category.isInfoEnabled()) return;
    write(QLatin1StringView("log: ") % stampOfNow() % message);
}
void LogSink::error(const QString& message) {
    error(lcPlatform(), message);
}
void LogSink::error(const QLoggingCategory& category, const QString& message) {
    if (!category.isWarningEnabled()) return;
    writeLine(QLatin1StringView("error:") % message, true);
}
void LogSink::trace(const QLoggingCategory& category, const QString& message) {
    if (!category.isDebugEnabled()) return;
    write(QLatin1StringView("log: ") % stampOfNow() % message);
}

void LogSink::handleQtMessage(QtMsgType type, const char* category, const QString& message) {
    QString tagged = message;
    if (category && std::strcmp(category, "default") != 0)
        tagged = QLatin1Char('[') + QLatin1String(category) + QStringLiteral("] ") + message;
    if (type == QtDebugMsg || type == QtInfoMsg)
        write(QLatin1StringView("log: ") % stampOfNow() % tagged);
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
