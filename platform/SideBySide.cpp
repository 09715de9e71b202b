/*
 * Spreads numbered jobs over the global thread pool and the calling thread, using a semaphore to
 * wait for the pooled ones.
 */
#include "platform/SideBySide.h"

#include <QSemaphore>
#include <QThreadPool>

namespace vexa::platform {

void runSideBySide(int count, const std::function<void(int)>& job) {
    QSemaphore done;
    int handedOut = 0;
    for (int i = 0; i + 1 < count; ++i) {
        // When no pool thread is free, tryStart refuses and the job runs here instead of queueing.
        if (QThreadPool::globalInstance()->tryStart([&job, &done, i] {
                job(i);
                done.release();
            }))
            ++handedOut;
        else
            job(i);
    }
    if (count > 0) job(count - 1);
    // The pooled jobs hold references to this frame's locals, so it must outlive them.
    done.acquire(handedOut);
}

int sideBySideThreads() {
    return QThreadPool::globalInstance()->maxThreadCount();
}

} // namespace vexa::platform
