#pragma once

#include <limits>
#include <memory>

namespace vexa::platform {
class ITimerService;
}

namespace vexa::lib {

// The process-wide sound holder: mutes and restores all sound output (live streams, the media-file
// player, any other sound) through the application's global volume, and remembers one volume for
// the restore.
class SoundManager {
public:
    static constexpr int kFadeStepMs = 50;

    static SoundManager& getInstance();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // The remembered volume (0-1), not a number until first set; storing it changes no sound.
    double globalVolume() const { return globalVolume_; }
    void globalVolume(double volume) { globalVolume_ = volume; }

    // At once with seconds 0, otherwise a fade over that time. A volume that is not a number is
    // ignored, so restoring before anything was remembered keeps the sound as it is.
    void setGlobalVolume(double volume, double seconds = 0);
    double getGlobalVolume() const;

    // Fades need a clock; without one they set the volume at once.
    void setTimerService(std::shared_ptr<platform::ITimerService> timers);

private:
    SoundManager() = default;
    void stopFade();

    double globalVolume_ = std::numeric_limits<double>::quiet_NaN();
    std::shared_ptr<platform::ITimerService> timers_;
    int fadeTimer_ = 0;
};

} // namespace vexa::lib
