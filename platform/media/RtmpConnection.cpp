/*
 * Runs the control session of a named connection and ties the streams made on it to its fate.
 * connect replaces the session and starts a new attempt; session notices pass through onStatus,
 * which updates the state, and then through post, which queues them for the listener. A stream
 * that loses its own link calls linkLost, which takes down the control session and the other
 * streams as well. attempt_ separates queued notices of one connect or close from those of the
 * next.
 */
#include "platform/media/RtmpConnection.h"

#include "platform/media/RtmpLiveStream.h"
#include "platform/media/RtmpSession.h"

namespace vexa::platform::media {

RtmpConnection::RtmpConnection(ITimerService& timers, IMediaDevices* devices, int timeoutMs)
    : timers_(timers)
    , devices_(devices)
    , timeoutMs_(timeoutMs) {}

// Streams can outlive the connection, so each is told to forget it. connectionGone does not call
// forget, so the list is not changed while it is walked.
RtmpConnection::~RtmpConnection() {
    for (RtmpLiveStream* s : std::as_const(streams_))
        s->connectionGone();
    dropSession();
}

// The listener is removed before close, so closing cannot report back into this object. Deletion
// is deferred because onStatus gets here from within a call made by the session.
void RtmpConnection::dropSession() {
    if (!session_) return;
    session_->setListener({});
    session_->close();
    session_->deleteLater();
    session_ = nullptr;
}

void RtmpConnection::connect(const QString& uri) {
    dropSession();
    for (RtmpLiveStream* s : std::as_const(streams_))
        s->linkClosed();
    // Raised before anything is posted, so the notices of this attempt carry the new number and
    // those still queued from the last one are dropped.
    ++attempt_;
    uri_ = uri;
    address_ = RtmpAddress::parse(uri);
    state_ = State::Connecting;
    if (!address_.isValid()) {
        state_ = State::Closed;
        post(MediaNotices::connectionNotice(MediaNotices::CONNECT_FAILED, QStringLiteral("error"),
                                            QStringLiteral("not a media server address")));
        return;
    }
    session_ = new RtmpSession(timers_, timeoutMs_);
    RtmpSession::Listener l;
    l.status = [this](const ConnectionNotice& n) { onStatus(n); };
    l.error = [this](const MediaError& e) { postError(e); };
    l.call = [this, attempt = attempt_](const QString& method, const QVariantList& args) {
        QMetaObject::invokeMethod(
            &context_,
            [this, attempt, method, args] {
                if (attempt == attempt_ && callReceiver_) callReceiver_(method, args);
            },
            Qt::QueuedConnection);
    };
    session_->setListener(std::move(l));
    session_->open(address_);
}

// A failure notice ends the connection only if the session itself is closed by then; otherwise the
// state stays and the notice is just passed on.
void RtmpConnection::onStatus(const ConnectionNotice& notice) {
    switch (notice.kind) {
    case ConnectionStatus::Succeeded:
        state_ = State::Connected;
        break;
    case ConnectionStatus::Closed:
    case ConnectionStatus::Failed:
    case ConnectionStatus::Rejected:
    case ConnectionStatus::InvalidApp:
        // The session is over; streams go down with it.
        if (session_ && session_->state() == RtmpSession::State::Closed) {
            state_ = State::Closed;
            dropSession();
            for (RtmpLiveStream* s : std::as_const(streams_))
                s->linkClosed();
        }
        break;
    default:
        break;
    }
    post(notice);
}

void RtmpConnection::linkLost(const QString& why) {
    // The first stream to report a loss changes the state, so further reports end here and the
    // listener hears of it once.
    if (state_ != State::Connected) return;
    state_ = State::Closed;
    dropSession();
    for (RtmpLiveStream* s : std::as_const(streams_))
        s->linkClosed();
    post(MediaNotices::connectionNotice(MediaNotices::CONNECT_CLOSED, QStringLiteral("status"), why));
}

void RtmpConnection::close() {
    // Taken before the state changes; closing an idle or already closed connection posts no
    // notice.
    const bool wasOpen = state_ == State::Connecting || state_ == State::Connected;
    dropSession();
    for (RtmpLiveStream* s : std::as_const(streams_))
        s->linkClosed();
    state_ = State::Closed;
    // Comes before post, so notices still queued are dropped while the closing notice itself
    // carries the new number and is delivered.
    ++attempt_;
    if (wasOpen)
        post(MediaNotices::connectionNotice(MediaNotices::CONNECT_CLOSED, QStringLiteral("status"),
                                            QStringLiteral("closed by the client")));
}

// The attempt is captured now and compared on delivery. The listener is looked up on delivery too,
// so one set in between receives the notice.
void RtmpConnection::post(const ConnectionNotice& notice) {
    QMetaObject::invokeMethod(
        &context_,
        [this, attempt = attempt_, notice] {
            if (attempt == attempt_ && statusListener_) statusListener_(notice);
        },
        Qt::QueuedConnection);
}

void RtmpConnection::postError(const MediaError& error) {
    QMetaObject::invokeMethod(
        &context_,
        [this, attempt = attempt_, error] {
            if (attempt == attempt_ && errorListener_) errorListener_(error);
        },
        Qt::QueuedConnection);
}

// The caller owns the stream; the list holds a plain pointer that the stream's destructor removes
// through forget.
std::unique_ptr<ILiveStream> RtmpConnection::createStream() {
    auto stream = std::make_unique<RtmpLiveStream>(this);
    streams_.append(stream.get());
    return stream;
}

void RtmpConnection::forget(RtmpLiveStream* stream) {
    streams_.removeAll(stream);
}

} // namespace vexa::platform::media
