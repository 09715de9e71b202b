#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class QLoggingCategory;

namespace vexa::platform {

// Where every log line of the process ends: standard output, one line per call, and warnings and
// errors ("error:" lines) on standard error as well. The client's own
// lines and, once the message handler is installed, Qt's messages (QML, network, multimedia) all
// pass one filter before they are written, so a secret known to the session (the login token)
// never reaches the output whichever layer wrote it. Safe to call from any thread.
class LogSink {
public:
    using Filter = std::function<QString(const QString&)>;
    using Writer = std::function<void(const QString&)>;

    static void write(const QString& line);
    // The client's trace line: "log:", a blank, the local time stamp, the message. Written when the
    // category's info level is on (vexa.platform without one).
    static void log(const QString& message);
    static void log(const QLoggingCategory& category, const QString& message);
    // "error:" and the message, when the category's warning level is on.
    static void error(const QString& message);
    static void error(const QLoggingCategory& category, const QString& message);
    // A trace line at the category's debug level. Callers test `isDebugEnabled()` before they build
    // the message, so a line that is off costs nothing.
    static void trace(const QLoggingCategory& category, const QString& message);
    // "[hh:mm:ss GMT+hhmm]" in the device's local time.
    static QString stamp();
    static void setFilter(Filter filter);
    // Tests capture the output here; an empty writer restores standard output.
    static void setWriter(Writer writer);

    // Routes Qt's messages through this sink in the client's line format: debug and info as
    // "log:" lines, warnings and worse as "error:" lines, each with its category unless "default".
    static void installMessageHandler();
    static void handleQtMessage(QtMsgType type, const char* category, const QString& message);

private:
    static void writeLine(const QString& line, bool failure);
};

} // namespace vexa::platform
