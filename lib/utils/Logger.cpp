/*
 * Routes log lines to two outputs: the platform's LogSink and an optional debugging console.
 * Methods that write to the sink first install a filter that runs redact, and toConsole calls
 * redact itself, so registered secrets are masked on both paths. The console receives lines only
 * after setConsole and then init; until then, methods that write only to it have no effect.
 * Secrets and console state live in function-local statics shared by the whole process.
 */
#include "lib/utils/Logger.h"
#include "lib/utils/ILogConsole.h"
#include "platform/LogCategories.h"
#include "platform/LogSink.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <utility>

namespace vexa::lib {

namespace {
// Each secret with its percent-encoded form; read from any thread that logs.
struct Secrets {
    // QMutex is not recursive, so code holding this lock must not log: the line could come back
    // through redact and wait on the same lock.
    QMutex lock;
    QList<std::pair<QString, QString>> all;
};
Secrets& secrets() {
    static Secrets s;
    return s;
}

// Jumps between occurrences of the first character and compares in full only there: for "ab1" in
// "aab1", position 0 fails and position 1 matches. It stops once the rest of the line is too short
// to hold the secret.
bool holds(QStringView line, QStringView secret) {
    if (secret.isEmpty()) return true;
    const QChar first = secret.front();
    for (qsizetype at = line.indexOf(first); at >= 0 && at + secret.size() <= line.size();
         at = line.indexOf(first, at + 1))
        if (line.mid(at, secret.size()) == secret) return true;
    return false;
}

// The area a channel's lines belong to; channels not listed are the session's.
const QLoggingCategory& categoryOf(const QString& channel) {
    // The match is exact and case-sensitive, so "Media" would fall through to the session
    // category.
    static const QHash<QString, const QLoggingCategory* (*)()> areas = {
        {QStringLiteral("media"), [] { return &platform::lcMedia(); }},
        {QStringLiteral("audio"), [] { return &platform::lcMedia(); }},
        {QStringLiteral("video"), [] { return &platform::lcMedia(); }},
        {QStringLiteral("pack"), [] { return &platform::lcProtocol(); }},
        {QStringLiteral("unpack"), [] { return &platform::lcProtocol(); }},
        {QStringLiteral("decode"), [] { return &platform::lcProtocol(); }},
        {QStringLiteral("SocketService"), [] { return &platform::lcProtocol(); }},
        {QStringLiteral("res"), [] { return &platform::lcResource(); }},
        {QStringLiteral("resModel"), [] { return &platform::lcResource(); }},
        {QStringLiteral("ClientConfig"), [] { return &platform::lcResource(); }},
    };
    const auto it = areas.constFind(channel);
    return it == areas.constEnd() ? platform::lcSession() : *(*it)();
}

// The static's initialiser runs once even when several threads log first at the same time, so
// later calls cost next to nothing.
void installFilter() {
    static const bool installed = [] {
        platform::LogSink::setFilter([](const QString& line) { return Logger::redact(line); });
        return true;
    }();
    (void)installed;
}

struct ConsoleState {
    ILogConsole* console = nullptr;
    bool started = false;
    // A QPointer turns null when the container is destroyed, so container() does not return a
    // dangling pointer.
    QPointer<QObject> container;
    QString password;
};

ConsoleState& state() {
    static ConsoleState s;
    return s;
}

bool consoleLive() {
    const ConsoleState& s = state();
    return s.started && s.console;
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
    log(platform::lcSession(), message);
}

void Logger::log(const QLoggingCategory& category, const QString& message) {
    installFilter();
    platform::LogSink::log(category, message);
    // The check comes first so that the stamp and the joined text are not built when no console
    // would take them.
    if (consoleLive()) toConsole(ILogConsole::Level::Log, QStringLiteral("log"), stamp() + message);
}

void Logger::trace(const QLoggingCategory& category, const QString& message) {
    installFilter();
    platform::LogSink::trace(category, message);
}

// With a live console the message appears there twice: bare on its own channel, then stamped on
// "log" through the call to log.
void Logger::log_fc(const QString& channel, const QString& message) {
    toConsole(ILogConsole::Level::Log, channel, message);
    log(categoryOf(channel), message);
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

// Goes to the console alone; unlike error, it leaves nothing in the sink.
void Logger::warn(const QString& message, const QString& channel) {
    toConsole(ILogConsole::Level::Warn, channel, message);
}

void Logger::error(const QString& channel, const QString& message) {
    installFilter();
    platform::LogSink::error(categoryOf(channel), message);
    if (consoleLive()) toConsole(ILogConsole::Level::Error, channel, stamp() + message);
}

// Uses the sink's plain write, without a category, and the console's default channel.
void Logger::error_r(const QString& message) {
    installFilter();
    platform::LogSink::write(message);
    toConsole(ILogConsole::Level::Error, QString(), message);
}

// The password and the console must be set beforehand, as both are read here. Without a console
// only the container is remembered, and init has to be called again after setConsole. Once
// started, a further call changes the container but does not restart the console.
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

// Clearing started makes the next init start the new console; until then it gets no lines. Only
// the pointer is kept and nothing here deletes it, so the console must outlive its use.
void Logger::setConsole(ILogConsole* console) {
    state().console = console;
    state().started = false;
}

// The password is kept, so a console set later starts with the same one.
void Logger::resetConsole() {
    ConsoleState& s = state();
    s.console = nullptr;
    s.started = false;
    s.container = nullptr;
}

// Empty secrets are refused, since holds reports an empty text as found in every line. A secret
// already known is not added twice.
void Logger::addSecret(const QString& secret) {
    installFilter();
    if (secret.isEmpty()) return;
    Secrets& s = secrets();
    QMutexLocker guard(&s.lock);
    for (const auto& known : std::as_const(s.all))
        if (known.first == secret) return;
    // The token may also appear percent-encoded (in an invocation URL or a page title).
    s.all.append({secret, QString::fromUtf8(QUrl::toPercentEncoding(secret))});
}

void Logger::clearSecrets() {
    Secrets& s = secrets();
    QMutexLocker guard(&s.lock);
    s.all.clear();
}

// Both forms are masked: for the secret "a/b", "t=a/b" and "t=a%2Fb" each become "t=***". A secret
// that encoding leaves unchanged, such as "abc1", is scanned for only once. The line is taken by
// value, so the caller's text stays as it was.
QString Logger::redact(QString line) {
    Secrets& s = secrets();
    QMutexLocker guard(&s.lock);
    for (const auto& [plain, encoded] : std::as_const(s.all)) {
        // Every line passes here: a scan for the secret's first character settles most lines, where
        // a replace would build its matcher for each.
        if (holds(line, plain)) line.replace(plain, QStringLiteral("***"));
        if (encoded != plain && holds(line, encoded)) line.replace(encoded, QStringLiteral("***"));
    }
    return line;
}

} // namespace vexa::lib
