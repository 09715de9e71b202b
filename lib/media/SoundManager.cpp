/*
 * Drives two separate levels of sound: one global volume object, and a registry of named sounds
 * that each have their own volume and resume position. Registering a name creates an entry, and
 * play, pause and stop then work on that entry, whose paused flag and position decide where the
 * next play starts. Fades at both levels are interval timers that move the volume in equal steps
 * and clear themselves after the last one. The timer service must be set before a fade can be
 * gradual, and replacing it ends the running fades.
 */
#include "lib/media/SoundManager.h"

#include "platform/ITimerService.h"
#include "platform/media/GlobalVolume.h"
#include "platform/media/QtSound.h"

#include <cmath>

namespace vexa::lib {

using platform::media::GlobalVolume;
using platform::media::ISound;

SoundManager& SoundManager::getInstance() {
    static SoundManager instance;
    return instance;
}

SoundManager::SoundManager()
    : volume_(std::make_shared<GlobalVolume>()) {}

void SoundManager::setGlobalSound(std::shared_ptr<GlobalVolume> volume) {
    if (!volume || volume == volume_) return;
    // A running fade ends at the level it has reached, and that level is what the new object
    // receives. With the same object the early return above leaves the fade running.
    stopFade();
    volume->setVolume(volume_->volume());
    volume_ = std::move(volume);
}

void SoundManager::setTimerService(std::shared_ptr<platform::ITimerService> timers) {
    // Timer ids belong to the service that issued them, so both kinds of fade are cleared before
    // the pointer is replaced. The loop walks a copy of the keys because stopSoundFade removes
    // from the map.
    stopFade();
    for (const QString& name : soundFades_.keys())
        stopSoundFade(name);
    timers_ = std::move(timers);
}

void SoundManager::stopFade() {
    if (fadeTimer_ && timers_) timers_->clear(fadeTimer_);
    fadeTimer_ = 0;
}

double SoundManager::getGlobalVolume() const {
    return volume_->volume();
}

void SoundManager::setGlobalVolume(double volume, double seconds) {
    if (!std::isfinite(volume)) return;
    // Ended before the start level is read, and also for an immediate change; otherwise the old
    // fade's next tick would overwrite the new volume.
    stopFade();
    // For example, 0.5 s gives 500 / 50 = 10 steps, and 0.02 s rounds to 0 but is raised to one
    // step. Zero steps means setting the volume at once.
    const int steps =
        timers_ && seconds > 0 ? std::max(1, int(std::lround(seconds * 1000 / kFadeStepMs))) : 0;
    if (steps == 0) {
        volume_->setVolume(volume);
        return;
    }
    const double from = volume_->volume();
    auto step = std::make_shared<int>(0);
    fadeTimer_ = timers_->setInterval(kFadeStepMs, [this, from, volume, steps, step] {
        ++*step;
        // Computed from the start level rather than added up, so the last step lands on the
        // target: from 1 to 0 in 10 steps, the third tick gives 0.7.
        volume_->setVolume(from + (volume - from) * double(*step) / steps);
        if (*step >= steps) stopFade();
    });
}

void SoundManager::setSoundFactory(platform::media::SoundFactory factory) {
    soundFactory_ = std::move(factory);
}

void SoundManager::addEntry(const QString& name, std::shared_ptr<ISound> sound) {
    auto e = std::make_shared<SoundEntry>();
    e->name = name;
    e->sound = std::move(sound);
    // The list and the dictionary share one entry. The list keeps the order of registration for
    // the operations on all sounds; callers check first that the name is free.
    _sounds.append(e);
    _soundsDict.insert(name, e);
}

bool SoundManager::addLibrarySound(const platform::media::SoundFactory& soundClass, const QString& name) {
    if (_soundsDict.contains(name)) return false;
    addEntry(name, soundClass ? std::shared_ptr<ISound>(soundClass()) : nullptr);
    return true;
}

bool SoundManager::addExternalSound(const QString& path, const QString& name, int bufferMs, bool,
                                    const std::function<void(const QString&)>& onError) {
    if (_soundsDict.contains(name)) return false;
    std::shared_ptr<ISound> sound(soundFactory_ ? soundFactory_()
                                                : std::make_unique<platform::media::QtSound>(volume_));
    addEntry(name, sound);
    // A factory that gives nothing still leaves the name registered, with an entry that cannot
    // play.
    if (!sound) return true;
    // The listener is handed to the sound itself, so a strong pointer in it could keep the sound
    // alive after its removal.
    std::weak_ptr<ISound> weak = sound;
    // Set before load, so that an error raised during loading is reported too. onError runs while
    // the entry is still registered.
    sound->setErrorListener([this, name, weak, onError](const QString&) {
        // Only while this very sound is still the one registered under the name.
        const auto e = entry(name);
        if (!e || e->sound != weak.lock()) return;
        if (onError) onError(name);
        removeSound(name);
    });
    sound->load(path, bufferMs);
    return true;
}

void SoundManager::removeSound(const QString& name) {
    const auto e = _soundsDict.take(name);
    if (!e) return;
    stopSoundFade(name);
    _sounds.removeAll(e);
}

void SoundManager::removeAllSounds() {
    for (const auto& e : std::as_const(_sounds))
        stopSoundFade(e->name);
    _sounds.clear();
    _soundsDict.clear();
}

void SoundManager::playSound(const QString& name, double volume, double startTime, int loops) {
    const auto e = entry(name);
    if (!e || !e->sound) return;
    e->volume = volume;
    e->startTime = startTime;
    e->loops = loops;
    // Reads paused before it is cleared below: an entry paused at 1200 ms resumes there, and the
    // given startTime is only stored.
    e->sound->play(e->paused ? e->position : startTime, loops);
    e->sound->setVolume(volume);
    e->played = true;
    e->paused = false;
}

void SoundManager::stopSound(const QString& name) {
    const auto e = entry(name);
    if (!e) return;
    e->paused = true;
    if (!e->sound || !e->played) return;
    e->sound->stop();
    e->position = e->sound->position();
}

void SoundManager::pauseSound(const QString& name) {
    const auto e = entry(name);
    if (!e) return;
    e->paused = true;
    if (!e->sound || !e->played) return;
    // Taken before the stop, while the playback still stands at the point to resume from.
    e->position = e->sound->position();
    e->sound->stop();
}

void SoundManager::playAllSounds(bool onlyMarked) {
    for (const auto& e : QList(_sounds)) {
        if (onlyMarked) {
            // Starts just the entries marked by stopAllSounds or pauseAllSounds and uses up the
            // mark, so a second call does not start them again.
            if (!e->pausedByAll) continue;
            e->pausedByAll = false;
        }
        playSound(e->name);
    }
}

void SoundManager::stopAllSounds(bool mark) {
    for (const auto& e : QList(_sounds)) {
        if (mark) {
            // Entries already paused get no mark, so playAllSounds(true) will not start a sound
            // that was silent before.
            if (e->paused) continue;
            e->pausedByAll = true;
        }
        stopSound(e->name);
    }
}

void SoundManager::pauseAllSounds(bool mark) {
    for (const auto& e : QList(_sounds)) {
        if (mark) {
            if (e->paused) continue;
            e->pausedByAll = true;
        }
        pauseSound(e->name);
    }
}

void SoundManager::stopSoundFade(const QString& name) {
    // A name without a fade yields 0, which counts as no timer.
    const int timer = soundFades_.take(name);
    if (timer && timers_) timers_->clear(timer);
}

void SoundManager::fadeSound(const QString& name, double volume, double seconds) {
    const auto e = entry(name);
    if (!e || !e->sound || !e->played || !std::isfinite(volume)) return;
    stopSoundFade(name);
    const int steps =
        timers_ && seconds > 0 ? std::max(1, int(std::lround(seconds * 1000 / kFadeStepMs))) : 0;
    if (steps == 0) {
        e->sound->setVolume(volume);
        return;
    }
    // The level in force, which after an interrupted fade is wherever that one stopped, so the
    // volume does not jump.
    const double from = e->sound->volume();
    auto step = std::make_shared<int>(0);
    std::weak_ptr<ISound> weak = e->sound;
    soundFades_.insert(name, timers_->setInterval(kFadeStepMs, [this, name, weak, from, volume, steps, step] {
        ++*step;
        if (auto sound = weak.lock()) sound->setVolume(from + (volume - from) * double(*step) / steps);
        if (*step >= steps) stopSoundFade(name);
    }));
}

void SoundManager::muteAllSounds() {
    for (const auto& e : std::as_const(_sounds))
        if (e->sound && e->played) e->sound->setVolume(0);
}

void SoundManager::unmuteAllSounds() {
    // Puts back the volume given to the last playSound; fadeSound and setSoundVolume do not change
    // that stored value.
    for (const auto& e : std::as_const(_sounds))
        if (e->sound && e->played) e->sound->setVolume(e->volume);
}

void SoundManager::setSoundVolume(const QString& name, double volume) {
    const auto e = entry(name);
    if (e && e->sound && e->played) e->sound->setVolume(volume);
}

double SoundManager::getSoundVolume(const QString& name) const {
    const auto e = entry(name);
    return e && e->sound && e->played ? e->sound->volume() : 0;
}

double SoundManager::getSoundPosition(const QString& name) const {
    const auto e = entry(name);
    return e && e->sound && e->played ? e->sound->position() : 0;
}

double SoundManager::getSoundDuration(const QString& name) const {
    const auto e = entry(name);
    // Unlike volume and position, the length does not require that the sound has been played.
    return e && e->sound ? e->sound->length() : 0;
}

std::shared_ptr<ISound> SoundManager::getSoundObject(const QString& name) const {
    const auto e = entry(name);
    return e ? e->sound : nullptr;
}

bool SoundManager::isSoundPaused(const QString& name) const {
    const auto e = entry(name);
    return e && e->paused;
}

bool SoundManager::isSoundPausedByAll(const QString& name) const {
    const auto e = entry(name);
    return e && e->pausedByAll;
}

} // namespace vexa::lib
