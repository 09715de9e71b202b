#include "platform/media/GlobalVolume.h"

#include <QtGlobal>

namespace vexa::platform::media {

void GlobalVolume::setVolume(double volume) {
    const double v = qBound(0.0, volume, 1.0);
    if (volume_.exchange(v, std::memory_order_relaxed) == v) return;
    std::map<int, Listener> copy;
    {
        QMutexLocker lock(&mutex_);
        copy = listeners_;
    }
    // Called without the lock, so a listener may add or remove listeners; one removed meanwhile
    // is not called.
    for (const auto& [id, listener] : copy) {
        {
            QMutexLocker lock(&mutex_);
            if (!listeners_.count(id)) continue;
        }
        listener(v);
    }
}

int GlobalVolume::addListener(Listener listener) {
    QMutexLocker lock(&mutex_);
    const int id = nextId_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

void GlobalVolume::removeListener(int id) {
    QMutexLocker lock(&mutex_);
    listeners_.erase(id);
}

} // namespace vexa::platform::media
