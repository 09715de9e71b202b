#include "platform/media/GlobalVolume.h"

#include <QtGlobal>

#include <atomic>

namespace vexa::platform::media {

namespace {
std::atomic<double> g_volume{1.0};
}

double GlobalVolume::volume() {
    return g_volume.load(std::memory_order_relaxed);
}

void GlobalVolume::setVolume(double volume) {
    g_volume.store(qBound(0.0, volume, 1.0), std::memory_order_relaxed);
}

} // namespace vexa::platform::media
