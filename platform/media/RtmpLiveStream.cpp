/*
 * Plays or publishes one live stream over an RTMP session of its own. play and publish hand a
 * command to start, which runs it at once if a server stream exists, or else keeps it in pending_
 * while the session connects and createStream is answered. After that, incoming media goes to
 * playback_, while the publishers send microphone and camera tags once the server confirms the
 * publish. Settings are stored in members and applied again to each new playback or publisher.
 * Losing an established link is reported to the connection, which closes all its streams; notices
 * reach the listeners queued.
 */
#include "platform/media/RtmpLiveStream.h"

#include "platform/media/AudioPublisher.h"
#include "platform/media/IMediaDevices.h"
#include "platform/media/MediaPlayback.h"
#include "platform/media/RtmpConnection.h"
#include "platform/media/RtmpSession.h"
#include "platform/media/VideoPublisher.h"

#include <QDateTime>
#include <QVideoSink>
#include <QtEndian>

#include <cmath>

namespace vexa::platform::media {

namespace {
const QString kError = QStringLiteral("error");
}

RtmpLiveStream::RtmpLiveStream(RtmpConnection* connection)
    : connection_(connection)
    , uri_(connection->uri()) {}

RtmpLiveStream::~RtmpLiveStream() {
    stopMedia();
    dropSession();
    if (connection_) connection_->forget(this);
}

// Once the connection is gone, this answers with the address captured at construction.
QString RtmpLiveStream::uri() const {
    return connection_ ? connection_->uri() : uri_;
}

// The pointer is cleared last; from then on the destructor skips forget and openSession reports a
// failure instead of using a dead connection.
void RtmpLiveStream::connectionGone() {
    linkClosed();
    connection_ = nullptr;
}

// Resets the stream without posting a notice, since the connection reports the loss. The object
// stays usable: a later play or publish opens a new session.
void RtmpLiveStream::linkClosed() {
    stopMedia();
    dropSession();
    mode_ = Mode::None;
    pending_ = nullptr;
}

// The stream id belongs to the session, so it goes with it, and start will not send commands under
// an old id. The listener is removed first so that close cannot call back here.
void RtmpLiveStream::dropSession(bool flush) {
    creating_ = false;
    streamId_ = 0;
    if (!session_) return;
    session_->setListener({});
    session_->close(flush);
    session_->deleteLater();
    session_ = nullptr;
}

// Destroys whatever produces or consumes media but leaves session, mode and pending command alone;
// callers reset those as they need.
void RtmpLiveStream::stopMedia() {
    audioPublisher_.reset();
    videoPublisher_.reset();
    playback_.reset();
    publishing_ = false;
    paused_ = false;
}

void RtmpLiveStream::play(const QString& name) {
    if (released_) return;
    if (mode_ != Mode::None) stopPlay();
    name_ = name;
    // The command may run much later, after connect and createStream, so it reads the volume, sink
    // and buffer time that are current then, not those at the time of the call.
    start(Mode::Play, [this] {
        IMediaDevices* devices = connection_ ? connection_->devices() : nullptr;
        // Without a device set the playback is built with no audio output.
        playback_ = devices
                        ? std::make_unique<MediaPlayback>(devices->createAudioOutput(),
                                                          devices->globalVolume(), devices->echoReference())
                        : std::make_unique<MediaPlayback>(nullptr);
        playback_->setVolume(volume_);
        playback_->setBufferTime(bufferTime_);
        playback_->setReceiveVideo(receiveVideo_);
        playback_->setVideoSink(videoSink_);
        playback_->setDimensionListener([this](QSize size) {
            postStatus(
                MediaNotices::streamNotice(MediaNotices::STREAM_DIMENSION_CHANGE, QStringLiteral("status"),
                                           QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
        });
        playback_->setErrorListener([this](const QString& text) {
            postError({MediaErrorKind::AsyncError, text});
        });
        // Start -1000: live only, wait for the publisher when the stream is not there yet.
        session_->streamCommand(streamId_, QStringLiteral("play"), {name_, -1000.0});
        // Sent after the play command and only effective with mode_ at Play, which start has set
        // before running this.
        sendBufferLength();
        // Zero point for the times that pause and resume send.
        playStartedMs_ = QDateTime::currentMSecsSinceEpoch();
    });
}

void RtmpLiveStream::publish(const QString& name, const QString& type) {
    if (released_) return;
    if (mode_ != Mode::None) stopPlay();
    name_ = name;
    // type is captured by value because the command can outlive this call; an empty type is sent
    // as "live".
    start(Mode::Publish, [this, type] {
        session_->streamCommand(streamId_, QStringLiteral("publish"),
                                {name_, type.isEmpty() ? QStringLiteral("live") : type});
    });
}

// Three cases: the stream is up and the command runs now; a session is still on its way and the
// command replaces any waiting one; or there is no session and one is opened. pending_ is set
// before openSession, which clears it again if the address is unusable.
void RtmpLiveStream::start(Mode mode, std::function<void()> command) {
    mode_ = mode;
    if (session_ && session_->connected() && streamId_ != 0) {
        command();
        return;
    }
    pending_ = std::move(command);
    if (!session_) openSession();
}

void RtmpLiveStream::openSession() {
    if (!connection_ || !connection_->address().isValid()) {
        mode_ = Mode::None;
        pending_ = nullptr;
        postStatus(MediaNotices::streamNotice(MediaNotices::STREAM_FAILED, kError,
                                              QStringLiteral("the connection has no media server address")));
        return;
    }
    session_ = new RtmpSession(connection_->timers(), connection_->timeoutMs());
    RtmpSession::Listener l;
    l.status = [this](const ConnectionNotice& n) { onSessionStatus(n); };
    l.error = [this](const MediaError& e) { postError(e); };
    l.streamStatus = [this](quint32 id, const QVariantMap& info) {
        // Notices for another stream id are ignored.
        if (id == streamId_) onStreamStatus(info);
    };
    l.streamData = [this](quint32 id, const QString& name, const QVariantList& args) {
        if (id == streamId_) onData(name, args);
    };
    l.media = [this](const RtmpMessage& m) {
        // Frames that arrive while paused are dropped, not kept for resume.
        if (m.streamId != streamId_ || !playback_ || paused_) return;
        // Anything that is not audio is handed on as video.
        if (m.type == RtmpMessage::Audio)
            playback_->pushAudio(m.timestamp, m.payload);
        else
            playback_->pushVideo(m.timestamp, m.payload);
    };
    session_->setListener(std::move(l));
    session_->open(connection_->address());
}

// Success leads to createStream. A closed session is judged by how far it got: with a stream id,
// or with createStream under way, it counts as the loss of the whole connection; before that only
// this stream fails.
void RtmpLiveStream::onSessionStatus(const ConnectionNotice& notice) {
    if (notice.kind == ConnectionStatus::Succeeded) {
        creating_ = true;
        session_->call(
            QStringLiteral("createStream"), {QVariant()}, [this](bool ok, const QVariantList& args) {
                creating_ = false;
                // The id is the second result value. A missing one converts to 0 and is refused,
                // and the negated comparison refuses NaN as well. The upper bound keeps the cast
                // to quint32 valid.
                const double id = args.value(1).toDouble();
                if (!ok || !(id >= 1) || id > 0xffffffffu) {
                    mode_ = Mode::None;
                    pending_ = nullptr;
                    postStatus(MediaNotices::streamNotice(MediaNotices::STREAM_FAILED, kError,
                                                          QStringLiteral("the server made no stream")));
                    return;
                }
                // Must be set before the command runs, since the command addresses its message to
                // this id.
                streamId_ = quint32(id);
                // Moved out and cleared before the call, so the command runs once and pending_ is
                // free if it is set again meanwhile.
                if (auto command = std::move(pending_)) {
                    pending_ = nullptr;
                    command();
                }
            });
        return;
    }
    if (!session_ || session_->state() != RtmpSession::State::Closed) return; // a notice for the link only
    const bool wasUp = streamId_ != 0 || creating_;
    // Copied so that the text survives the teardown of the session that delivered the notice.
    const QString why = notice.description;
    if (wasUp && connection_) {
        // Established and lost: the whole named connection is gone.
        connection_->linkLost(why);
        return;
    }
    stopMedia();
    dropSession();
    mode_ = Mode::None;
    pending_ = nullptr;
    postStatus(MediaNotices::streamNotice(MediaNotices::STREAM_FAILED, kError, why));
}

void RtmpLiveStream::onStreamStatus(const QVariantMap& info) {
    const StreamNotice notice = MediaNotices::streamNotice(info);
    // The mode check keeps a late confirmation from switching the microphone or camera on after
    // stopPlay. The publishers are created before the notice is queued, so they exist when the
    // listener hears of the start.
    if (notice.kind == StreamStatus::PublishStart && mode_ == Mode::Publish) {
        publishing_ = true;
        startPublishers();
    }
    postStatus(notice);
}

// Other data messages are ignored; a missing first argument gives an empty map.
void RtmpLiveStream::onData(const QString& name, const QVariantList& args) {
    if (name == QLatin1String("onMetaData"))
        postData(true, args.value(0).toMap());
    else if (name == QLatin1String("onPlayStatus"))
        postData(false, args.value(0).toMap());
}

// Can be called repeatedly: it creates only what is missing. A device attached before the server's
// confirmation waits for it, and one attached during a publish starts at once.
void RtmpLiveStream::startPublishers() {
    if (!publishing_) return;
    if (microphone_ && !audioPublisher_) {
        IMediaDevices* devices = connection_ ? connection_->devices() : nullptr;
        audioPublisher_ = std::make_unique<AudioPublisher>(
            microphone_, &context_,
            [this](quint32 ts, const QByteArray& tag) { sendPublished(RtmpMessage::Audio, ts, tag); },
            devices ? devices->echoReference() : nullptr);
    }
    if (camera_ && !videoPublisher_) {
        // Profile and level are read here, so a change made later applies from the next publisher
        // on.
        videoPublisher_ = std::make_unique<VideoPublisher>(
            camera_, h264Profile_, h264Level_, &context_,
            [this](quint32 ts, const QByteArray& tag) { sendPublished(RtmpMessage::Video, ts, tag); });
    }
}

// Tags are dropped unless a publish is confirmed and its stream still exists.
void RtmpLiveStream::sendPublished(quint8 type, quint32 timestamp, const QByteArray& tag) {
    if (!session_ || !publishing_ || streamId_ == 0) return;
    session_->sendMedia(type, streamId_, timestamp, tag);
}

// Ends playing or publishing but keeps the session and the stream id, so the next play or publish
// can run its command at once without another createStream.
void RtmpLiveStream::stopPlay() {
    if (mode_ != Mode::None && session_ && streamId_ != 0)
        session_->streamCommand(streamId_, QStringLiteral("closeStream"), {});
    stopMedia();
    mode_ = Mode::None;
    pending_ = nullptr;
}

// The order matters: closeStream goes out first, then deleteStream, which is sent on stream 0 and
// names the id as its argument. dropSession comes last because it zeroes that id.
void RtmpLiveStream::close() {
    stopPlay();
    if (session_ && streamId_ != 0)
        session_->streamCommand(0, QStringLiteral("deleteStream"), {double(streamId_)});
    dropSession(true);
}

// Closing first destroys the publishers before their device pointers are cleared. Afterwards play
// and publish do nothing.
void RtmpLiveStream::release() {
    close();
    microphone_ = nullptr;
    camera_ = nullptr;
    released_ = true;
}

void RtmpLiveStream::attachAudio(IMicrophone* microphone) {
    if (microphone_ == microphone) return;
    // The old publisher was built on the old microphone, so it goes before the pointer changes.
    // Passing null detaches, and startPublishers then creates no audio publisher.
    audioPublisher_.reset();
    microphone_ = microphone;
    startPublishers();
}

void RtmpLiveStream::attachCamera(ICamera* camera) {
    if (camera_ == camera) return;
    // Same order as for the microphone; audio keeps running while the camera is swapped.
    videoPublisher_.reset();
    camera_ = camera;
    startPublishers();
}

void RtmpLiveStream::setVideoSink(QVideoSink* sink) {
    videoSink_ = sink;
    if (playback_) playback_->setVideoSink(sink);
}

// A negative, infinite or NaN value is refused and the old one stays. A valid one reaches the
// running playback and the server, and is kept for the next play.
bool RtmpLiveStream::setBufferTime(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) return false;
    bufferTime_ = seconds;
    if (playback_) playback_->setBufferTime(seconds);
    sendBufferLength();
    return true;
}

void RtmpLiveStream::sendBufferLength() {
    // Nothing is lost by leaving here early, because the play command sends the stored value
    // itself.
    if (!session_ || streamId_ == 0 || mode_ != Mode::Play) return;
    // Stream id, then milliseconds, both big-endian: stream 1 with 0.1 s gives 00 00 00 01 00 00
    // 00 64.
    char data[8];
    qToBigEndian(streamId_, data);
    qToBigEndian(quint32(std::lround(bufferTime_ * 1000)), data + 4);
    session_->sendUserControl(RtmpMessage::SetBufferLength, QByteArray(data, 8));
}

bool RtmpLiveStream::setMaxPauseBufferTime(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) return false;
    maxPauseBufferTime_ = seconds;
    return true;
}

bool RtmpLiveStream::setAudioReliable(bool on) {
    audioReliable_ = on;
    return true;
}

bool RtmpLiveStream::setVideoReliable(bool on) {
    videoReliable_ = on;
    return true;
}

// Accepted as soon as publish was requested, even before the server confirms it.
bool RtmpLiveStream::setAudioSampleAccess(bool on) {
    if (mode_ != Mode::Publish) return false;
    sampleAccess_ = on;
    return true;
}

// The profile is matched without regard to case and stored in lower case, so "Main" becomes
// "main". The level is stored as given; an unknown profile leaves both unchanged.
bool RtmpLiveStream::setH264Settings(const QString& profile, const QString& level) {
    static const QStringList profiles{QStringLiteral("baseline"), QStringLiteral("main"),
                                      QStringLiteral("high")};
    if (!profiles.contains(profile.toLower())) return false;
    h264Profile_ = profile.toLower();
    h264Level_ = level;
    return true;
}

void RtmpLiveStream::setVolume(double volume) {
    // Any non-finite value mutes, positive infinity included; 1.5 becomes 1.0.
    volume_ = std::isfinite(volume) ? qBound(0.0, volume, 1.0) : 0.0;
    if (playback_) playback_->setVolume(volume_);
}

// The choice is remembered for later playbacks; the server is told only while a play stream
// exists.
void RtmpLiveStream::receiveVideo(bool on) {
    receiveVideo_ = on;
    if (playback_) playback_->setReceiveVideo(on);
    if (session_ && streamId_ != 0 && mode_ == Mode::Play)
        session_->streamCommand(streamId_, QStringLiteral("receiveVideo"), {on});
}

// Works only in play mode. Before the stream exists only the flag is set and no command goes out.
void RtmpLiveStream::pause() {
    if (paused_ || mode_ != Mode::Play) return;
    paused_ = true;
    if (playback_) playback_->resetAudio();
    if (session_ && streamId_ != 0)
        session_->streamCommand(streamId_, QStringLiteral("pause"),
                                {true, double(QDateTime::currentMSecsSinceEpoch() - playStartedMs_)});
}

// The time is wall-clock time since play and includes the pause itself: paused at 5 s and resumed
// 2 s later, it sends about 7000.
void RtmpLiveStream::resume() {
    if (!paused_) return;
    paused_ = false;
    if (session_ && streamId_ != 0)
        session_->streamCommand(streamId_, QStringLiteral("pause"),
                                {false, double(QDateTime::currentMSecsSinceEpoch() - playStartedMs_)});
}

void RtmpLiveStream::togglePause() {
    paused_ ? resume() : pause();
}

LiveStreamInfo RtmpLiveStream::info() const {
    LiveStreamInfo i;
    // Comes first because it replaces the whole struct; the sent counters are filled in afterwards
    // and stay at their defaults without a publisher.
    if (playback_) i = playback_->info();
    if (audioPublisher_) i.audioPacketsSent = audioPublisher_->packetsSent();
    if (videoPublisher_) i.videoPacketsSent = videoPublisher_->packetsSent();
    return i;
}

// Queued, so a listener may close the stream without pulling it away from under the code that
// posted. Being bound to context_, a notice is discarded if the stream is destroyed first, but one
// posted before a mere stop still arrives.
void RtmpLiveStream::postStatus(const StreamNotice& notice) {
    QMetaObject::invokeMethod(
        &context_,
        [this, notice] {
            if (statusListener_) statusListener_(notice);
        },
        Qt::QueuedConnection);
}

void RtmpLiveStream::postError(const MediaError& error) {
    QMetaObject::invokeMethod(
        &context_,
        [this, error] {
            if (errorListener_) errorListener_(error);
        },
        Qt::QueuedConnection);
}

void RtmpLiveStream::postData(bool metaData, const QVariantMap& data) {
    QMetaObject::invokeMethod(
        &context_,
        [this, metaData, data] {
            // The listener is chosen on delivery, so one set after the data arrived but before
            // this runs still receives it.
            const DataListener& l = metaData ? metaDataListener_ : playStatusListener_;
            if (l) l(data);
        },
        Qt::QueuedConnection);
}

} // namespace vexa::platform::media
