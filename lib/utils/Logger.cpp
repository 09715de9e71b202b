#include "lib/utils/Logger.h"
#include "platform/LogSink.h"

#include <QStringList>
#include <QUrl>

namespace vexa::lib {

namespace {
QStringList& secrets() {
    static QStringList all;
    return all;
}

void installFilter() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    platform::LogSink::setFilter([](const QString& line) { return Logger::redact(line); });
}
} // namespace

QString Logger::stamp() {
    return platform::LogSink::stamp();
}

void Logger::log(const QString& message) {
    installFilter();
    platform::LogSink::log(message);
}

void Logger::log_fc(const QString&, const QString& message) {
    log(message);
}

void Logger::error(const QString&, const QString& message) {
    installFilter();
    platform::LogSink::error(message);
}

void Logger::error_r(const QString& message) {
    installFilter();
    platform::LogSink::write(message);
}

void Logger::addSecret(const QString& secret) {
    installFilter();
    if (!secret.isEmpty() && !secrets().contains(secret)) secrets().append(secret);
}

void Logger::clearSecrets() {
    secrets().clear();
}

QString Logger::redact(QString line) {
    for (const QString& s : secrets()) {
        line.replace(s, QStringLiteral("***"));
        // The token may also appear percent-encoded (in an invocation URL or a page title).
        const QString encoded = QString::fromUtf8(QUrl::toPercentEncoding(s));
        if (encoded != s) line.replace(encoded, QStringLiteral("***"));
    }
    return line;
}

} // namespace vexa::lib
