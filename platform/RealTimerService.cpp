/*
 * Backs each id with a QTimer, so callbacks arrive from the Qt event loop. An entry leaves the
 * table when a one-shot fires or clear() is called.
 */
#include "platform/RealTimerService.h"

#include <QTimer>

namespace vexa::platform {

RealTimerService::RealTimerService() {
    clock_.start();
}
RealTimerService::~RealTimerService() = default;

int RealTimerService::setTimeout(int delayMs, std::function<void()> callback) {
    return start(delayMs, false, std::move(callback));
}

int RealTimerService::setInterval(int delayMs, std::function<void()> callback) {
    return start(delayMs, true, std::move(callback));
}

int RealTimerService::start(int delayMs, bool repeat, std::function<void()> callback) {
    const int id = nextId_++;
    auto* timer = new QTimer(&owner_);
    timer->setSingleShot(!repeat);
    timer->setInterval(qMax(0, delayMs));
    QObject::connect(timer, &QTimer::timeout, timer, [this, id, repeat, callback = std::move(callback)] {
        // A one-shot gives up its id before its callback runs, so clearing that id from inside
        // does nothing.
        if (!repeat) clear(id);
        callback();
    });
    timers_.insert(id, timer);
    timer->start();
    return id;
}

void RealTimerService::clear(int id) {
    if (QTimer* timer = timers_.take(id)) {
        timer->stop();
        // Deletion is deferred because the callback calling clear() may be stored in this very
        // timer's connection.
        timer->deleteLater();
    }
}

} // namespace vexa::platform
