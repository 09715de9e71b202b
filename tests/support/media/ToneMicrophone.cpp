/*
 * Synthesizes a sine as 16-bit samples at 16000 a second and hands it to the registered listeners
 * on the thread that calls pump. One mutex guards the settings and the listener map.
 */
#include "support/media/ToneMicrophone.h"

#include <cmath>

namespace vexa::test {

platform::media::MicrophoneSettings ToneMicrophone::settings() const {
    QMutexLocker lock(&mutex_);
    return settings_;
}

void ToneMicrophone::setSettings(const platform::media::MicrophoneSettings& settings) {
    QMutexLocker lock(&mutex_);
    settings_ = settings;
    ++settingsChanges;
}

// Ids count up from 1 and are not reused, so an old id cannot remove a later listener.
int ToneMicrophone::addFrameListener(FrameListener listener) {
    QMutexLocker lock(&mutex_);
    listeners_.insert(nextId_, std::move(listener));
    return nextId_++;
}

void ToneMicrophone::removeFrameListener(int id) {
    QMutexLocker lock(&mutex_);
    listeners_.remove(id);
}

int ToneMicrophone::listenerCount() const {
    QMutexLocker lock(&mutex_);
    return int(listeners_.size());
}

// A rest under 20 ms is dropped: 50 ms gives two frames.
void ToneMicrophone::pump(int ms) {
    for (int f = 0; f < ms / 20; ++f) {
        QByteArray frame(320 * 2, '\0');
        auto* s = reinterpret_cast<qint16*>(frame.data());
        // sample_ runs on across frames and calls, which keeps the wave free of jumps.
        for (int i = 0; i < 320; ++i, ++sample_)
            s[i] =
                qint16(std::lround(amplitude_ * 32767 * std::sin(2 * M_PI * frequency_ * sample_ / 16000.0)));
        // Held while calling, so removeFrameListener waits for a call in progress.
        QMutexLocker lock(&mutex_);
        // A listener must not add or remove listeners here: the mutex is not recursive.
        for (const auto& l : std::as_const(listeners_))
            l(frame);
    }
}

} // namespace vexa::test
