#pragma once

#include "platform/ITimerService.h"

#include <map>

namespace vexa::platform {

// Time that moves only when a test says so. advance() fires every due callback in time order (ties in
// the order they were set), each at its own due time as seen through getTimer().
class ManualTimerService final : public ITimerService {
public:
    qint64 getTimer() const override { return now_; }
    int setTimeout(int delayMs, std::function<void()> callback) override;
    int setInterval(int delayMs, std::function<void()> callback) override;
    void clear(int id) override;

    void advance(qint64 ms);
    int pendingCount() const { return int(timers_.size()); }
    bool isActive(int id) const { return timers_.count(id) > 0; }

private:
    struct Entry {
        qint64 due;
        qint64 period; // 0 for a one-shot
        std::function<void()> callback;
    };
    int add(int delayMs, bool repeat, std::function<void()> callback);

    qint64 now_ = 0;
    int nextId_ = 1;
    std::map<int, Entry> timers_;
};

} // namespace vexa::platform
