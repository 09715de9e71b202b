#include "lib/utils/Logger.h"
#include "lib/utils/ILogConsole.h"
#include "platform/LogSink.h"

#include <QObject>
#include <QPointer>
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

struct ConsoleState {
    ILogConsole* console = nullptr;
    bool started = false;
    QPointer<QObject> container;
    QString password;
};

ConsoleState& state() {
    static ConsoleState s;
    return s;
}

// Console lines pass the same redaction as trace lines.
void toConsole(ILogConsole::Level level, const QString& channel, const QString& text) {
    ConsoleState& s = state();
    if (!s.started || !s.console) return;
    s.console->write(level, channel, Logger::redact(text));
}
} // namespace

QString Logger::stamp() {
    return platform::LogSink::stamp();
}

void Logger::log(const QString& message) {
    installFilter();
    platform::LogSink::log(message);
    toConsole(ILogConsole::Level::Log, QStringLiteral("log"), stamp() + message);
}

void Logger::log_fc(const QString& channel, const QString& message) {
    toConsole(ILogConsole::Level::Log, channel, message);
    log(message);
}

void Logger::log_ui(const QString& tag, const QString& message) {
    toConsole(ILogConsole::Level::Log, QStringLiteral("ui"),
              QLatin1Char('[') + tag + QLatin1Char(']') + message);
}

void Logger::log_y(const QString& message) {
    toConsole(ILogConsole::Level::Log, QStringLiteral("yarn"), message);
}

void Logger::log_tv(const QString& message) {
    toConsole(ILogConsole::Level::Log, QStringLiteral("tavi"), message);
}

void Logger::log_r(const QString& message) {
    toConsole(ILogConsole::Level::Log, QStringLiteral("rbq"), message);
}

void Logger::warn(const QString& message, const QString& channel) {
    toConsole(ILogConsole::Level::Warn, channel, message);
}

void Logger::error(const QString& channel, const QString& message) {
    installFilter();
    platform::LogSink::error(message);
    toConsole(ILogConsole::Level::Error, channel, stamp() + message);
}

void Logger::error_r(const QString& message) {
    installFilter();
    platform::LogSink::write(message);
    toConsole(ILogConsole::Level::Error, QString(), message);
}

void Logger::init(QObject* container) {
    ConsoleState& s = state();
    s.container = container;
    if (!s.console || s.started) return;
    s.console->start(container, s.password);
    s.started = true;
}

QObject* Logger::container() {
    return state().container;
}

void Logger::setConsolePassword(const QString& password) {
    state().password = password;
}

QString Logger::consolePassword() {
    return state().password;
}

void Logger::setConsole(ILogConsole* console) {
    state().console = console;
    state().started = false;
}

void Logger::resetConsole() {
    ConsoleState& s = state();
    s.console = nullptr;
    s.started = false;
    s.container = nullptr;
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
