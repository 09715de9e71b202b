/*
 * Implements the timer service on Qt timers and an elapsed-time clock started at construction, so
 * getTimer() counts from the creation of this object.
 */
#pragma once

#include "platform/ITimerService.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>

class QTimer;

namespace vexa::platform {

class RealTimerService final : public ITimerService {
public:
    RealTimerService();
    ~RealTimerService() override;
    qint64 getTimer() const override { return clock_.elapsed(); }
    int setTimeout(int delayMs, std::function<void()> callback) override;
    int setInterval(int delayMs, std::function<void()> callback) override;
    void clear(int id) override;

private:
    int start(int delayMs, bool repeat, std::function<void()> callback);

    QElapsedTimer clock_;
    // Parent of every timer, so those still pending are deleted with the service and never fire.
    QObject owner_;
    QHash<int, QTimer*> timers_;
    int nextId_ = 1;
};

} // namespace vexa::platform
