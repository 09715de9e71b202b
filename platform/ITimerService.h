#pragma once

#include <QtGlobal>
#include <functional>

namespace vexa::platform {

// Time for the classroom logic: a monotonic clock in milliseconds since the application started, one
// -shot delayed calls and repeating intervals, each with a cancellable id. Tests use the manual one.
class ITimerService {
public:
    virtual ~ITimerService() = default;
    virtual qint64 getTimer() const = 0;
    virtual int setTimeout(int delayMs, std::function<void()> callback) = 0;
    virtual int setInterval(int delayMs, std::function<void()> callback) = 0;
    // Cancels either kind; an unknown or spent id is ignored.
    virtual void clear(int id) = 0;
};

} // namespace vexa::platform
