#include "platform/media/GlobalVolume.h"

#include <QMutex>
#include <QtGlobal>

#include <atomic>
#include <map>

namespace vexa::platform::media {

namespace {
std::atomic<double> g_volume{1.0};

struct Listeners {
    QMutex mutex;
    std::map<int, GlobalVolume::Listener> byId;
    int nextId = 1;
};

// Never destroyed: sounds held by other statics remove themselves during exit.
Listeners& listeners() {
    static Listeners* l = new Listeners;
    return *l;
}
} // namespace

double GlobalVolume::volume() {
    return g_volume.load(std::memory_order_relaxed);
}

void GlobalVolume::setVolume(double volume) {
    const double v = qBound(0.0, volume, 1.0);
    if (g_volume.exchange(v, std::memory_order_relaxed) == v) return;
    std::map<int, Listener> copy;
    {
        QMutexLocker lock(&listeners().mutex);
        copy = listeners().byId;
    }
    // Called without the lock, so a listener may add or remove listeners; one removed meanwhile
    // is not called.
    for (const auto& [id, listener] : copy) {
        {
            QMutexLocker lock(&listeners().mutex);
            if (!listeners().byId.count(id)) continue;
        }
        listener(v);
    }
}

int GlobalVolume::addListener(Listener listener) {
    Listeners& l = listeners();
    QMutexLocker lock(&l.mutex);
    const int id = l.nextId++;
    l.byId.emplace(id, std::move(listener));
    return id;
}

void GlobalVolume::removeListener(int id) {
    Listeners& l = listeners();
    QMutexLocker lock(&l.mutex);
    l.byId.erase(id);
}

} // namespace vexa::platform::media
