/*
 * Plays one sound through a QSoundEffect and keeps its loudness at its own volume times the global
 * one; a change of either goes through applyVolume. The position comes from a timer that play
 * starts, not from the effect.
 */
#include "platform/media/QtSound.h"
#include "platform/media/GlobalVolume.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace vexa::platform::media {

QtSound::QtSound(std::shared_ptr<GlobalVolume> globalVolume)
    : effect_(std::make_unique<QSoundEffect>())
    , globalVolume_(globalVolume ? std::move(globalVolume) : std::make_shared<GlobalVolume>()) {
    QObject::connect(effect_.get(), &QSoundEffect::statusChanged, effect_.get(), [this] {
        if (effect_->status() == QSoundEffect::Error && errorListener_)
            errorListener_(QStringLiteral("the sound did not load: ") + effect_->source().toString());
    });
    applyVolume();
    globalVolumeListener_ = globalVolume_->addListener([this](double) { applyVolume(); });
}

QtSound::~QtSound() {
    // The registered callback captures this, and the shared volume can outlive the sound.
    globalVolume_->removeListener(globalVolumeListener_);
}

void QtSound::load(const QString& source, int) {
    // The absolute-path check keeps a Windows path such as C:/a.wav from being read as a URL with
    // scheme c.
    const QUrl url = QUrl(source).isRelative() || QFileInfo(source).isAbsolute() ? QUrl::fromLocalFile(source)
                                                                                 : QUrl(source);
    effect_->setSource(url);
}

void QtSound::play(double, int loops) {
    // loops counts repeats after the first pass: 2 gives 3 passes, 0 or less gives one.
    effect_->setLoopCount(loops > 0 ? loops + 1 : 1);
    effect_->play();
    playing_.start();
}

void QtSound::stop() {
    // Read before the timer is invalidated, because position() answers with stoppedAt_ from then
    // on.
    stoppedAt_ = position();
    playing_.invalidate();
    effect_->stop();
}

double QtSound::position() const {
    return playing_.isValid() ? double(playing_.elapsed()) : stoppedAt_;
}

void QtSound::setVolume(double volume) {
    volume_ = qBound(0.0, volume, 1.0);
    applyVolume();
}

double QtSound::volume() const {
    return volume_;
}

void QtSound::applyVolume() {
    effect_->setVolume(float(volume_ * globalVolume_->volume()));
}

} // namespace vexa::platform::media
