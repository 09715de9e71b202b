#include "lib/media/SoundManager.h"

#include "platform/ITimerService.h"
#include "platform/media/GlobalVolume.h"

#include <cmath>

namespace vexa::lib {

using platform::media::GlobalVolume;

SoundManager& SoundManager::getInstance() {
    static SoundManager instance;
    return instance;
}

void SoundManager::setTimerService(std::shared_ptr<platform::ITimerService> timers) {
    stopFade();
    timers_ = std::move(timers);
}

void SoundManager::stopFade() {
    if (fadeTimer_ && timers_) timers_->clear(fadeTimer_);
    fadeTimer_ = 0;
}

double SoundManager::getGlobalVolume() const {
    return GlobalVolume::volume();
}

void SoundManager::setGlobalVolume(double volume, double seconds) {
    if (!std::isfinite(volume)) return;
    stopFade();
    const int steps =
        timers_ && seconds > 0 ? std::max(1, int(std::lround(seconds * 1000 / kFadeStepMs))) : 0;
    if (steps == 0) {
        GlobalVolume::setVolume(volume);
        return;
    }
    const double from = GlobalVolume::volume();
    auto step = std::make_shared<int>(0);
    fadeTimer_ = timers_->setInterval(kFadeStepMs, [this, from, volume, steps, step] {
        ++*step;
        GlobalVolume::setVolume(from + (volume - from) * double(*step) / steps);
        if (*step >= steps) stopFade();
    });
}

} // namespace vexa::lib
