#pragma once

#include <QString>

class QObject;

namespace vexa::lib {

// A debugging console with named channels that a platform may offer. This client ships none, so the
// console lines of `Logger` go nowhere unless one is installed and started.
class ILogConsole {
public:
    enum class Level { Log, Warn, Error };

    virtual ~ILogConsole() = default;
    virtual void start(QObject* container, const QString& password) = 0;
    // An empty channel is the console's default channel.
    virtual void write(Level level, const QString& channel, const QString& text) = 0;
};

} // namespace vexa::lib
