#pragma once

#include <QString>

namespace vexa::lib {

// The one log front. Only the trace lines are live in this client: the console channels stay silent
// because the console is never started.
class Logger {
public:
    static void log(const QString& message);
    static void log_fc(const QString& channel, const QString& message);
    static void error(const QString& channel, const QString& message = QStringLiteral("Logger.error"));
    static void error_r(const QString& message);

    // "[hh:mm:ss GMT+hhmm]" in the device's local time.
    static QString stamp();

    // Every line passes here before it is written: registered secrets are replaced, so the login
    // token never reaches the log whichever road logs it.
    static void addSecret(const QString& secret);
    static void clearSecrets();
    static QString redact(QString line);
};

} // namespace vexa::lib
