#include "platform/media/EchoReference.h"

#include <QMutex>

#include <atomic>
#include <cstring>
#include <deque>

namespace vexa::platform::media {

namespace {
constexpr size_t kMaxSamples = 16000; // one second
std::atomic<int> g_listeners{0};
QMutex g_mutex;
std::deque<qint16> g_samples;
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

void EchoReference::feed(const qint16* samples, int count) {
    QMutexLocker lock(&g_mutex);
    g_samples.insert(g_samples.end(), samples, samples + count);
    while (g_samples.size() > kMaxSamples)
        g_samples.pop_front();
}

void EchoReference::take(qint16* out, int count) {
    QMutexLocker lock(&g_mutex);
    int i = 0;
    for (; i < count && !g_samples.empty(); ++i) {
        out[i] = g_samples.front();
        g_samples.pop_front();
    }
    if (i < count) std::memset(out + i, 0, size_t(count - i) * sizeof(qint16));
}

void EchoReference::clear() {
    QMutexLocker lock(&g_mutex);
    g_samples.clear();
}

} // namespace vexa::platform::media
