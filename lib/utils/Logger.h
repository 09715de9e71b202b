#pragma once

#include <QString>

class QLoggingCategory;
class QObject;

namespace vexa::lib {

class ILogConsole;

// The one log front. Only the trace lines are live in this client: the console channels stay silent
// because the console is never started. Lines land in the logging categories of
// platform/LogCategories.h: `log` in vexa.session unless given one, `log_fc` and `error` in the area
// their channel names.
class Logger {
public:
    static void log(const QString& message);
    static void log(const QLoggingCategory& category, const QString& message);
    // Per-frame and per-packet lines. Callers test `category.isDebugEnabled()` before they build the
    // message, so an unwatched trace costs no formatting.
    static void trace(const QLoggingCategory& category, const QString& message);
    static void log_fc(const QString& channel, const QString& message);
    static void log_ui(const QString& tag, const QString& message);
    static void log_y(const QString& message = QString());
    static void log_tv(const QString& message);
    static void log_r(const QString& message);
    static void warn(const QString& message, const QString& channel = QStringLiteral("warn"));
    static void error(const QString& channel, const QString& message = QStringLiteral("Logger.error"));
    static void error_r(const QString& message);

    // Starts the console, if the platform installed one, with the password of `consolePassword`.
    static void init(QObject* container);
    static QObject* container();

    // The console's password is a setting; it is empty until a configuration gives one.
    static void setConsolePassword(const QString& password);
    static QString consolePassword();

    // Where a platform plugs in its debugging console (not owned). Installing one does not start it.
    static void setConsole(ILogConsole* console);
    // Forgets the console and the start, so later console calls are ignored again.
    static void resetConsole();

    // "[hh:mm:ss GMT+hhmm]" in the device's local time.
    static QString stamp();

    // Every line passes here before it is written: registered secrets are replaced, so the login
    // token never reaches the log whichever road logs it.
    static void addSecret(const QString& secret);
    static void clearSecrets();
    static QString redact(QString line);
};

} // namespace vexa::lib
