#pragma once

#include "platform/LogSink.h"

#include <QLoggingCategory>
#include <QStringList>

namespace vexa::test {

// Collects every log line written while it lives.
class LogCapture {
public:
    LogCapture() {
        platform::LogSink::setWriter([this](const QString& line) { lines.append(line); });
    }
    ~LogCapture() { platform::LogSink::setWriter({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Index of the first line containing `text` at or after `from`, or -1.
    int indexOf(const QString& text, int from = 0) const {
        for (int i = from; i < lines.size(); ++i)
            if (lines.at(i).contains(text)) return i;
        return -1;
    }

    QStringList lines;
};

// Applies logging rules (as QT_LOGGING_RULES would) while it lives.
class LogRules {
public:
    explicit LogRules(const QString& rules) { QLoggingCategory::setFilterRules(rules); }
    ~LogRules() { QLoggingCategory::setFilterRules(QString()); }
    LogRules(const LogRules&) = delete;
    LogRules& operator=(const LogRules&) = delete;
};

} // namespace vexa::test
