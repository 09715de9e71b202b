/*
 * Wraps one live stream made on a media connection and keeps its settings and play state beside
 * it. Most calls go straight to the live stream; volume and buffer time are also noted in the
 * settings record when there is one. The connection is held weakly, so this object does not keep
 * it alive, and madeOn can tell whether it still exists.
 */
#include "lib/model/Stream.h"

#include "platform/media/IMediaConnection.h"

namespace vexa::lib {

using platform::media::IMediaConnection;

// The connection must not be null, as it is used at once to create the live stream.
Stream::Stream(const std::shared_ptr<IMediaConnection>& connection)
    : live_(connection->createStream())
    , connection_(connection)
    , madeOn_(connection.get()) {}

Stream::~Stream() = default;

void Stream::newSetting(std::shared_ptr<StreamSettingVO> settings) {
    // Shared with the caller, not copied, so setVolume and setBufferTime later change the caller's
    // record too.
    _settingVO = std::move(settings);
    if (!_settingVO) return;
    const StreamSettingVO& s = *_settingVO;
    // The first setter that reports failure ends the function: if the buffer time is refused, the
    // volume is not applied either.
    if (!live_->setBufferTime(s.buffertime)) return;
    if (!live_->setAudioReliable(s.audioReliable)) return;
    if (!live_->setVideoReliable(s.videoReliable)) return;
    if (!live_->setMaxPauseBufferTime(s.maxPauseBufferTime)) return;
    live_->setVolume(s.volume);
}

void Stream::publish(const QString& name) {
    // The H.264 profile and level are set ahead of publish, and just for a stream whose settings
    // say it is not FLV.
    if (_settingVO && !_settingVO->isFlv) live_->setH264Settings(_settingVO->profile, _settingVO->level);
    live_->publish(name, QStringLiteral("live"));
    // Only a publishing stream takes sample access, so it comes after publish.
    live_->setAudioSampleAccess(_settingVO && _settingVO->audioSampleAccess);
}

void Stream::play(const QString& name) {
    live_->play(name);
}

void Stream::pause() {
    live_->pause();
    _paused = true;
    workingOn = PAUSE;
}

void Stream::resume() {
    live_->resume();
    _paused = false;
    workingOn = PLAY;
}

void Stream::togglePause() {
    live_->togglePause();
    // Flipped here and not read back from the live stream: from playing, one call leads to PAUSE
    // and a second one to PLAY.
    _paused = !_paused;
    workingOn = _paused ? PAUSE : PLAY;
}

void Stream::setVolume(double volume) {
    // Noted in the record as well, so that passing it to newSetting again keeps this volume.
    if (_settingVO) _settingVO->volume = volume;
    live_->setVolume(volume);
}

void Stream::setBufferTime(double seconds) {
    if (_settingVO) _settingVO->buffertime = seconds;
    live_->setBufferTime(seconds);
}

void Stream::receiveVideo(bool on) {
    live_->receiveVideo(on);
}

void Stream::attachAudio(platform::media::IMicrophone* microphone) {
    live_->attachAudio(microphone);
}

void Stream::attachCamera(platform::media::ICamera* camera) {
    live_->attachCamera(camera);
}

void Stream::stopPlay() {
    live_->stopPlay();
}

void Stream::close() {
    live_->close();
}

void Stream::distroy() {
    live_->release();
}

// A null connection does not match. The stored address is compared here, not dereferenced.
bool Stream::madeOn(const IMediaConnection* connection) const {
    // The address alone could name a newer connection made where a dropped one was.
    return connection && madeOn_ == connection && !connection_.expired();
}

QVariantMap Stream::infos() const {
    const auto info = live_->info();
    // Puts a reference value behind the current one: a volume of 0.8 is shown as "0.8 (1)".
    const auto note = [](const QVariant& value, const QString& reference) {
        return QStringLiteral("%1 (%2)").arg(value.toString(), reference);
    };
    QVariantMap out;
    out.insert(QStringLiteral("nc"), live_->uri());
    out.insert(QStringLiteral("id"), id());
    out.insert(QStringLiteral("streamType"), streamType());
    out.insert(QStringLiteral("meidaType"), meidaType());
    out.insert(QStringLiteral("isFlv"), isFlv());
    out.insert(QStringLiteral("volume"), note(live_->volume(), QStringLiteral("1")));
    out.insert(QStringLiteral("workOn"), workingOn);
    out.insert(QStringLiteral("audioReliable"), note(live_->audioReliable(), QStringLiteral("false")));
    out.insert(QStringLiteral("bufferTime"), note(live_->bufferTime(), QStringLiteral("0")));
    // Read from the settings record and not from the live stream, so it is 0 without settings;
    // useJitterBuffer below is then false.
    out.insert(QStringLiteral("bufferTimeMax"),
               note(_settingVO ? _settingVO->buffertimeMax : 0, QStringLiteral("0.5")));
    out.insert(QStringLiteral("liveDelay"), info.liveDelay);
    out.insert(QStringLiteral("maxPauseBufferTime"), note(live_->maxPauseBufferTime(), QStringLiteral("0")));
    out.insert(QStringLiteral("useJitterBuffer"),
               note(_settingVO && _settingVO->useJitterBuffer, QStringLiteral("true")));
    out.insert(QStringLiteral("audioBufferLength"), info.bufferLength);
    out.insert(QStringLiteral("audioBytesPerSecond"), info.audioBytesPerSecond);
    out.insert(QStringLiteral("audioLossRate"), info.audioLossRate);
    return out;
}

} // namespace vexa::lib
