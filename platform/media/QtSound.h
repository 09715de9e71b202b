#pragma once

#include "platform/media/ISound.h"

#include <QElapsedTimer>

#include <memory>

class QSoundEffect;

namespace vexa::platform::media {
class GlobalVolume;
}

namespace vexa::platform::media {

// A named sound on Qt Multimedia's sound effect (uncompressed WAV). The effect always plays from its
// beginning, so a start time or a resume position is not honoured; the position is counted from the
// start of the playback. Its volume is the sound's own under the global volume.
class QtSound final : public ISound {
public:
    explicit QtSound(std::shared_ptr<GlobalVolume> globalVolume);
    ~QtSound() override;

    void load(const QString& source, int bufferMs) override;
    void setErrorListener(ErrorListener listener) override { errorListener_ = std::move(listener); }
    void play(double startMs, int loops) override;
    void stop() override;
    double position() const override;
    double length() const override { return 0; } // the effect does not tell it
    void setVolume(double volume) override;
    double volume() const override;

private:
    void applyVolume();

    std::unique_ptr<QSoundEffect> effect_;
    double volume_ = 1.0;
    std::shared_ptr<GlobalVolume> globalVolume_;
    int globalVolumeListener_ = 0;
    ErrorListener errorListener_;
    QElapsedTimer playing_;
    double stoppedAt_ = 0;
};

} // namespace vexa::platform::media
