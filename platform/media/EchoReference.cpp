#include "platform/media/EchoReference.h"

#include <QMutex>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>

namespace vexa::platform::media {

namespace {
std::atomic<int> g_listeners{0};
QMutex g_mutex;
// Slot p of the time line lives at p % kSlots while the microphone has not passed it.
std::array<qint32, EchoReference::kSlots> g_slots{};
qint64 g_read = 0;
} // namespace

bool EchoReference::active() {
    return g_listeners.load() > 0;
}

void EchoReference::setActive(bool on) {
    if (on)
        ++g_listeners;
    else if (--g_listeners <= 0) {
        g_listeners = 0;
        clear();
    }
}

void EchoReference::feed(qint64& cursor, const qint16* samples, int count, int aheadSamples) {
    QMutexLocker lock(&g_mutex);
    const qint64 heardAt = g_read + std::max(0, aheadSamples);
    if (cursor < g_read || std::llabs(cursor - heardAt) > kResyncSamples) cursor = heardAt;
    const qint64 end = std::min(cursor + count, g_read + kSlots);
    for (qint64 p = cursor; p < end; ++p)
        g_slots[size_t(p % kSlots)] += samples[p - cursor];
    cursor += count;
}

void EchoReference::take(qint16* out, int count) {
    QMutexLocker lock(&g_mutex);
    for (int i = 0; i < count; ++i, ++g_read) {
        qint32& slot = g_slots[size_t(g_read % kSlots)];
        out[i] = qint16(std::clamp<qint32>(slot, -32768, 32767));
        slot = 0;
    }
}

void EchoReference::clear() {
    QMutexLocker lock(&g_mutex);
    g_slots.fill(0);
}

} // namespace vexa::platform::media
