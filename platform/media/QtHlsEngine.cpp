/*
 * Turns the signals of a Qt media player into notices for one listener. load() begins a preroll
 * during which time and state changes are not reported; buffering and valid pictures both lead to
 * maybeManifestLoaded(), which ends the preroll and announces the manifest once per load. The
 * player's signal handlers do nothing while open_ is false, so the stop inside load() or close()
 * is not reported as it happens. The sound level is the engine's own volume times the shared
 * global one, set again when either changes.
 */
#include "platform/media/QtHlsEngine.h"
#include "platform/media/GlobalVolume.h"

#include <QAudioOutput>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QVideoFrame>

#include <cmath>

namespace vexa::platform::media {

// Given no global volume, the engine makes a private one, so the rest of the code needs no null
// check.
QtHlsEngine::QtHlsEngine(std::shared_ptr<GlobalVolume> globalVolume)
    : globalVolume_(globalVolume ? std::move(globalVolume) : std::make_shared<GlobalVolume>()) {
    connect(&sink_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        if (!frame.isValid()) return;
        pictureSize_ = frame.size();
        maybeManifestLoaded();
    });
    globalVolumeListener_ = globalVolume_->addListener([this](double) { applyVolume(); });
}

QtHlsEngine::~QtHlsEngine() {
    // The volume object is shared and may outlive this engine, and its callback holds this.
    globalVolume_->removeListener(globalVolumeListener_);
    // Cleared before the stop, which can emit a state change that would otherwise reach the
    // listener during destruction.
    listener_ = nullptr;
    if (player_) player_->stop();
}

void QtHlsEngine::ensurePlayer() {
    if (player_) return;
    player_ = std::make_unique<QMediaPlayer>();
    audio_ = std::make_unique<QAudioOutput>();
    // Volumes set before the player existed were only stored; this brings them to the new output.
    applyVolume();
    player_->setAudioOutput(audio_.get());
    player_->setVideoSink(&sink_);

    connect(player_.get(), &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (!open_) return;
        switch (status) {
        case QMediaPlayer::LoadedMedia:
            if (prerolling_) player_->pause(); // prerolls the first picture without playing
            break;
        case QMediaPlayer::BufferedMedia:
            // Buffering and the first picture can come in either order, so both handlers record
            // their part and then check whether the preroll is complete.
            buffered_ = true;
            maybeManifestLoaded();
            break;
        case QMediaPlayer::EndOfMedia:
            notify({HlsNotice::PlaybackComplete});
            break;
        default:
            break;
        }
    });
    connect(player_.get(), &QMediaPlayer::positionChanged, this, [this](qint64 ms) {
        // Prerolling moves the player through states and positions nobody asked for; these are
        // left out.
        if (!open_ || prerolling_) return;
        HlsNotice n{HlsNotice::MediaTime};
        n.position = double(ms) / 1000.0;
        notify(n);
    });
    connect(player_.get(), &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState s) {
        if (!open_ || prerolling_) return;
        HlsNotice n{HlsNotice::PlaybackState};
        n.state = s == QMediaPlayer::PlayingState  ? HlsState::Playing
                  : s == QMediaPlayer::PausedState ? HlsState::Paused
                                                   : HlsState::Idle;
        notify(n);
    });
    connect(player_.get(), &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error error, const QString& text) {
                // GStreamer follows one failure with the errors of each element it stopped: the
                // first one stands for the load.
                if (!open_ || error == QMediaPlayer::NoError || errorReported_) return;
                errorReported_ = true;
                HlsNotice n{HlsNotice::Error};
                n.code = QString::number(int(error));
                n.message = text;
                notify(n);
            });
    connect(player_.get(), &QMediaPlayer::metaDataChanged, this, [this] {
        if (!open_) return;
        HlsNotice n{HlsNotice::Id3};
        const QMediaMetaData data = player_->metaData();
        for (QMediaMetaData::Key key : data.keys())
            n.tags.insert(QMediaMetaData::metaDataKeyToString(key), data.value(key));
        notify(n);
    });
}

void QtHlsEngine::notify(const HlsNotice& notice) {
    if (listener_) listener_(notice);
}

void QtHlsEngine::maybeManifestLoaded() {
    if (!open_ || !prerolling_ || !buffered_) return;
    // A source without video passes here, as no picture will ever come for it.
    if (player_->hasVideo() && pictureSize_.isEmpty()) return; // the first picture tells the size
    // Cleared before the notice, so that a play() made by the listener from inside it already has
    // its state and time reported.
    prerolling_ = false;
    notify({HlsNotice::ManifestLoaded});
}

void QtHlsEngine::load(const QUrl& playlist) {
    ensurePlayer();
    // Closed while the old source stops, so that no Idle state is reported for it. The flags are
    // set anew before setSource(), which may signal before it returns.
    open_ = false;
    player_->stop();
    pictureSize_ = {};
    buffered_ = false;
    errorReported_ = false;
    prerolling_ = true;
    open_ = true;
    player_->setSource(playlist);
}

void QtHlsEngine::play() {
    if (!player_) return;
    player_->play();
}

void QtHlsEngine::pause() {
    if (player_) player_->pause();
}

void QtHlsEngine::resume() {
    if (player_) player_->play();
}

void QtHlsEngine::seek(double seconds) {
    if (!player_ || !std::isfinite(seconds)) return;
    // Negative times seek to the start, and the rest is rounded to whole milliseconds: 12.3456 s
    // becomes 12346.
    player_->setPosition(qint64(std::llround(std::max(0.0, seconds) * 1000.0)));
}

void QtHlsEngine::close() {
    open_ = false;
    prerolling_ = false;
    if (!player_) return;
    player_->stop();
    // The empty source lets go of the media, while the player itself is kept for the next load().
    player_->setSource(QUrl());
}

void QtHlsEngine::setVolume(double volume) {
    volume_ = volume;
    applyVolume();
}

void QtHlsEngine::applyVolume() {
    // With the engine at 0.5 and the global volume at 0.8 the output is set to 0.4. Without an
    // output nothing is lost: volume_ keeps the value for ensurePlayer().
    if (audio_) audio_->setVolume(float(volume_ * globalVolume_->volume()));
}

double QtHlsEngine::outputVolume() const {
    // Before the first load there is no output to ask, so the same product is worked out here.
    return audio_ ? double(audio_->volume()) : volume_ * globalVolume_->volume();
}

double QtHlsEngine::position() const {
    return player_ ? double(player_->position()) / 1000.0 : 0;
}

HlsLevel QtHlsEngine::startLevel() const {
    HlsLevel level;
    if (!player_) return level;
    level.duration = double(player_->duration()) / 1000.0;
    // The size is that of the latest valid picture since the last load(), so it is meaningful only
    // once one has arrived.
    level.width = pictureSize_.width();
    level.height = pictureSize_.height();
    return level;
}

} // namespace vexa::platform::media
