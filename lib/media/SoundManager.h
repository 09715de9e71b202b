#pragma once

#include "platform/media/ISound.h"

#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <limits>
#include <memory>

namespace vexa::platform {
class ITimerService;
namespace media {
class GlobalVolume;
}
} // namespace vexa::platform

namespace vexa::lib {

// The process-wide sound holder: mutes and restores all sound output (live streams, the media-file
// player, any other sound) through the application's global volume, and remembers one volume for
// the restore. It also keeps a registry of named sounds with play, pause, stop and fade; an
// operation on a name that is not registered does nothing.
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

    // The global volume to act on: the sound output's. Until one is given it is one of its own; the
    // one given takes over the value in force, so a mute before the output was made holds.
    void setGlobalSound(std::shared_ptr<platform::media::GlobalVolume> volume);
    const std::shared_ptr<platform::media::GlobalVolume>& globalSound() const { return volume_; }

    // Fades need a clock; without one they set the volume at once.
    void setTimerService(std::shared_ptr<platform::ITimerService> timers);

    // A registered sound; `sound` is its channel too (the playback of its last play).
    struct SoundEntry {
        QString name;
        std::shared_ptr<platform::media::ISound> sound;
        bool played = false; // has a channel
        double position = 0; // ms: where a paused or stopped sound resumes
        bool paused = true;
        double volume = 1;
        double startTime = 0;
        int loops = 0;
        bool pausedByAll = false;
    };

    // Makes the sounds loaded from a path; by default Qt Multimedia's sound effect.
    void setSoundFactory(platform::media::SoundFactory factory);

    bool addLibrarySound(const platform::media::SoundFactory& soundClass, const QString& name);
    bool addExternalSound(const QString& path, const QString& name, int bufferMs = 1000,
                          bool checkPolicy = false,
                          const std::function<void(const QString& name)>& onError = nullptr);
    void removeSound(const QString& name);
    void removeAllSounds();
    void playSound(const QString& name, double volume = 1, double startTime = 0, int loops = 0);
    void stopSound(const QString& name);
    void pauseSound(const QString& name);
    void playAllSounds(bool onlyMarked = false);
    void stopAllSounds(bool mark = true);
    void pauseAllSounds(bool mark = true);
    void fadeSound(const QString& name, double volume = 0, double seconds = 1);
    void muteAllSounds();
    void unmuteAllSounds();
    void setSoundVolume(const QString& name, double volume);
    double getSoundVolume(const QString& name) const;
    double getSoundPosition(const QString& name) const;
    double getSoundDuration(const QString& name) const;
    std::shared_ptr<platform::media::ISound> getSoundObject(const QString& name) const;
    bool isSoundPaused(const QString& name) const;
    bool isSoundPausedByAll(const QString& name) const;
    QList<std::shared_ptr<SoundEntry>> sounds() const { return _sounds; }

private:
    SoundManager();
    void stopFade();
    void addEntry(const QString& name, std::shared_ptr<platform::media::ISound> sound);
    std::shared_ptr<SoundEntry> entry(const QString& name) const { return _soundsDict.value(name); }
    void stopSoundFade(const QString& name);

    double globalVolume_ = std::numeric_limits<double>::quiet_NaN();
    std::shared_ptr<platform::media::GlobalVolume> volume_;
    std::shared_ptr<platform::ITimerService> timers_;
    int fadeTimer_ = 0;

    QList<std::shared_ptr<SoundEntry>> _sounds;
    QMap<QString, std::shared_ptr<SoundEntry>> _soundsDict;
    platform::media::SoundFactory soundFactory_;
    QMap<QString, int> soundFades_;
};

} // namespace vexa::lib
