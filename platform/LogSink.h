#pragma once

#include <QString>
#include <functional>

namespace vexa::platform {

// Where every log line of the client ends: standard output, one line per call. One filter runs over
// each line before it is written, so a secret known to the session (the login token) never reaches
// the output whichever layer wrote it.
class LogSink {
public:
    using Filter = std::function<QString(const QString&)>;
    using Writer = std::function<void(const QString&)>;

    static void write(const QString& line);
    // The client's trace line: "log:", a blank, the local time stamp, the message.
    static void log(const QString& message);
    static void error(const QString& message);
    // "[hh:mm:ss GMT+hhmm]" in the device's local time.
    static QString stamp();
    static void setFilter(Filter filter);
    // Tests capture the output here; an empty writer restores standard output.
    static void setWriter(Writer writer);
};

} // namespace vexa::platform
