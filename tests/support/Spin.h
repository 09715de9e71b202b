#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <functional>

namespace vexa::test {

// Runs the event loop until the condition holds. The deadline only keeps a broken test from hanging;
// it is not what the test measures. Returns whether the condition came true.
inline bool spinUntil(const std::function<bool()>& condition, int guardMs = 10000) {
    QDeadlineTimer guard(guardMs);
    while (!condition()) {
        if (guard.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

// Lets every notice that is already due be delivered (used before asserting that nothing happened).
inline void drainEvents() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace vexa::test
