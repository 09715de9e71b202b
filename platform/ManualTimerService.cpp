/*
 * A simulated clock whose timers fire inside advance(), on the caller's stack. Both kinds of timer
 * share one map keyed by increasing id, and a period of 0 marks a one-shot.
 */
#include "platform/ManualTimerService.h"

#include <algorithm>

namespace vexa::platform {

int ManualTimerService::setTimeout(int delayMs, std::function<void()> callback) {
    return add(delayMs, false, std::move(callback));
}

int ManualTimerService::setInterval(int delayMs, std::function<void()> callback) {
    return add(delayMs, true, std::move(callback));
}

int ManualTimerService::add(int delayMs, bool repeat, std::function<void()> callback) {
    const qint64 delay = std::max(0, delayMs);
    // A repeating timer of period 0 would never let time move; treat it as 1 ms.
    const qint64 period = repeat ? std::max<qint64>(1, delay) : 0;
    const int id = nextId_++;
    timers_.emplace(id, Entry{now_ + delay, period, std::move(callback)});
    return id;
}

void ManualTimerService::clear(int id) {
    timers_.erase(id);
}

void ManualTimerService::advance(qint64 ms) {
    const qint64 target = now_ + std::max<qint64>(0, ms);
    for (;;) {
        auto next = timers_.end();
        // Searched afresh each round because callbacks may add or clear timers; the strict
        // comparison over ascending ids lets the older timer win a tie.
        for (auto it = timers_.begin(); it != timers_.end(); ++it)
            if (it->second.due <= target && (next == timers_.end() || it->second.due < next->second.due))
                next = it;
        if (next == timers_.end()) break;
        now_ = next->second.due;
        auto callback = next->second.callback;
        // Rescheduled or erased before the callback runs, so a callback can clear its own
        // interval. With a 30 ms interval set at 0, advance(100) fires at 30, 60 and 90, leaving
        // 120 due.
        if (next->second.period > 0)
            next->second.due += next->second.period;
        else
            timers_.erase(next);
        callback();
    }
    now_ = target;
}

} // namespace vexa::platform
