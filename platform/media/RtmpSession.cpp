/*
 * Drives one client RTMP link from TCP connect to loss, each step set off by a socket signal, the
 * timer or a call of the owner. Bytes read go through the handshake first and then into the chunk
 * reader, which passes whole messages to handle(); from there they reach the listener, a waiting
 * reply or an answer on the wire. Outgoing messages pass through send(), apart from the raw
 * handshake bytes. The state decides what is allowed: it moves forward from Idle towards Connected
 * and ends in Closed, from which there is no way back, so a new link needs a new session.
 */
#include "platform/media/RtmpSession.h"

#include "platform/media/Amf0.h"

#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>

#include <array>
#include <cstring>
#include <utility>

namespace vexa::platform::media {

namespace {

// Each kind of traffic keeps its own chunk stream; RTMP reserves number 2 for protocol and user
// control messages.
constexpr quint32 kCommandChunkStream = 3;
constexpr quint32 kControlChunkStream = 2;
constexpr quint32 kStreamCommandChunkStream = 8;
constexpr quint32 kAudioChunkStream = 4;
constexpr quint32 kVideoChunkStream = 6;
constexpr quint32 kDataChunkStream = 5;

QByteArray be32(quint32 v) {
    char b[4];
    qToBigEndian(v, b);
    return QByteArray(b, 4);
}

const QString kStatus = QStringLiteral("status");
const QString kError = QStringLiteral("error");

} // namespace

RtmpSession::RtmpSession(ITimerService& timers, int timeoutMs, QObject* parent)
    : QObject(parent)
    , timers_(timers)
    , timeoutMs_(timeoutMs)
    , reader_([this](const RtmpMessage& m) { handle(m); }) {}

RtmpSession::~RtmpSession() {
    stopTimer();
    dropSocket();
}

// Works once per session: a call in a state other than Idle is ignored, and close() does not
// return the state to Idle.
void RtmpSession::open(const RtmpAddress& address) {
    if (state_ != State::Idle) return;
    address_ = address;
    state_ = State::Opening;
    // The timer is not tied to this object's lifetime, so its callback holds a guarded pointer and
    // does nothing once the session is gone.
    QPointer<RtmpSession> self(this);
    timerId_ = timers_.setTimeout(timeoutMs_, [self] {
        if (self) self->onTimeout();
    });
    socket_ = new QTcpSocket(this);
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket_, &QTcpSocket::connected, this, &RtmpSession::onConnected);
    connect(socket_, &QTcpSocket::readyRead, this, &RtmpSession::onReadyRead);
    // A hang-up by the server also arrives as a socket error; it is passed on as an ordinary
    // close, so no IoError is raised for it.
    connect(socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
        onSocketGone(socket_ ? socket_->errorString() : QString(),
                     e != QAbstractSocket::RemoteHostClosedError);
    });
    connect(socket_, &QTcpSocket::disconnected, this,
            [this] { onSocketGone(QStringLiteral("the server closed the connection"), false); });
    socket_->connectToHost(address.host, address.port);
}

// Replies still waiting are discarded without being called, so a caller must not count on hearing
// back after a close.
void RtmpSession::close(bool flush) {
    stopTimer();
    dropSocket(flush);
    state_ = State::Closed;
    replies_.clear();
}

void RtmpSession::dropSocket(bool flush) {
    if (!socket_) return;
    // The member is cleared and our slots are cut before abort(), which can emit disconnected at
    // once and would otherwise lead back into onSocketGone().
    QTcpSocket* socket = std::exchange(socket_, nullptr);
    socket->disconnect(this);
    if (flush && socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() > 0) {
        // Outlives the session until the data is out, or a short grace period has passed.
        socket->setParent(nullptr);
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(2000, socket, &QObject::deleteLater);
        socket->disconnectFromHost();
        return;
    }
    socket->abort();
    // Deleted later, because this may run inside a signal of that same socket.
    socket->deleteLater();
}

void RtmpSession::stopTimer() {
    if (timerId_) timers_.clear(timerId_);
    timerId_ = 0;
}

void RtmpSession::onTimeout() {
    // The timer has fired, so its id is forgotten before failConnect() reaches stopTimer() and
    // would try to clear it.
    timerId_ = 0;
    if (state_ == State::Connected || state_ == State::Closed) return;
    failConnect(MediaNotices::connectionNotice(MediaNotices::CONNECT_FAILED, kError,
                                               QStringLiteral("no answer from the server in time")));
}

// Closes first, so the listener already finds the session in Closed and no later socket signal can
// report the same failure twice.
void RtmpSession::failConnect(const ConnectionNotice& notice) {
    close();
    if (listener_.status) listener_.status(notice);
}

void RtmpSession::onConnected() {
    if (state_ != State::Opening) return;
    state_ = State::Handshake;
    // C0 and C1: version 3, our time, zeros, then random bytes the server echoes.
    QByteArray c0c1(1 + kHandshakeSize, '\0');
    c0c1[0] = 3;
    qToBigEndian(quint32(0), c0c1.data() + 1);
    // The random part starts at an odd offset: filled through an aligned buffer, not a cast pointer.
    std::array<quint32, (kHandshakeSize - 8) / 4> random;
    QRandomGenerator::global()->fillRange(random.data(), qsizetype(random.size()));
    // 1528 random bytes (382 words) fill the packet from offset 9, after the version byte, four
    // time bytes and four zeros, up to its end at 1537.
    std::memcpy(c0c1.data() + 9, random.data(), random.size() * sizeof(quint32));
    socket_->write(c0c1);
    bytesOut_ += c0c1.size();
}

void RtmpSession::onReadyRead() {
    if (!socket_) return;
    // Listener callbacks can run inside feed() and finishHandshake(), so the object and its state
    // are both checked again afterwards.
    QPointer<RtmpSession> self(this);
    const QByteArray data = socket_->readAll();
    bytesIn_ += data.size();
    if (state_ == State::Handshake) {
        handshake_.append(data);
        // S0, S1 and S2 make 3073 bytes and may come in pieces; C2 is not sent until all are here.
        if (handshake_.size() < 1 + 2 * kHandshakeSize) return;
        finishHandshake();
        if (!self || state_ == State::Closed) return;
        // The server may send chunks right behind S2; these bytes belong to the reader.
        const QByteArray rest = handshake_.mid(1 + 2 * kHandshakeSize);
        handshake_.clear();
        if (!rest.isEmpty()) reader_.feed(rest);
    } else if (state_ == State::Connecting || state_ == State::Connected) {
        reader_.feed(data);
    }
    if (!self || state_ == State::Closed) return;
    if (reader_.failed()) {
        const QString why = QStringLiteral("malformed data from the server: ") + reader_.error();
        if (state_ == State::Connected) {
            close();
            if (listener_.error) listener_.error({MediaErrorKind::IoError, why});
            if (self && listener_.status)
                listener_.status(MediaNotices::connectionNotice(MediaNotices::CONNECT_CLOSED, kStatus, why));
        } else {
            failConnect(MediaNotices::connectionNotice(MediaNotices::CONNECT_FAILED, kError, why));
        }
        return;
    }
    maybeAcknowledge();
}

void RtmpSession::finishHandshake() {
    if (quint8(handshake_.at(0)) != 3) {
        failConnect(MediaNotices::connectionNotice(MediaNotices::CONNECT_FAILED, kError,
                                                   QStringLiteral("the server speaks another RTMP version")));
        return;
    }
    // C2 echoes S1.
    const QByteArray c2 = handshake_.mid(1, kHandshakeSize);
    socket_->write(c2);
    bytesOut_ += c2.size();
    state_ = State::Connecting;
    // Order matters: the server has to learn the new chunk size before the first chunk cut to it,
    // so the announcement itself goes out under the old size.
    sendControl(RtmpMessage::SetChunkSize, kOutChunkSize);
    writer_.setChunkSize(kOutChunkSize);
    sendConnect();
}

// Transaction 1 is fixed here, and handleCommand() recognises the answer by it. An objectEncoding
// of 0 asks for AMF0, the form used for the commands sent here.
void RtmpSession::sendConnect() {
    const QVariantMap object{
        {QStringLiteral("app"), address_.app},
        {QStringLiteral("flashVer"), QStringLiteral("LNX 11,2,202,0")},
        {QStringLiteral("tcUrl"), address_.tcUrl},
        {QStringLiteral("fpad"), false},
        {QStringLiteral("capabilities"), 239},
        {QStringLiteral("audioCodecs"), 3575},
        {QStringLiteral("videoCodecs"), 252},
        {QStringLiteral("videoFunction"), 1},
        {QStringLiteral("objectEncoding"), 0},
    };
    RtmpMessage m;
    m.chunkStreamId = kCommandChunkStream;
    m.type = RtmpMessage::CommandAmf0;
    m.payload = Amf0::encode({QStringLiteral("connect"), 1.0, object});
    send(m);
}

// The phase in which the link broke picks the notice: Connected gives a closed one, Connecting a
// rejected one, earlier phases a failed one. It is saved before close() overwrites it.
void RtmpSession::onSocketGone(const QString& why, bool isError) {
    if (state_ == State::Closed || state_ == State::Idle) return;
    const State was = state_;
    close();
    if (was == State::Connected) {
        QPointer<RtmpSession> self(this);
        if (isError && listener_.error) listener_.error({MediaErrorKind::IoError, why});
        if (self && listener_.status)
            listener_.status(MediaNotices::connectionNotice(MediaNotices::CONNECT_CLOSED, kStatus, why));
    } else if (was == State::Connecting) {
        // The server heard our connect command and hung up: it refused the application.
        if (listener_.status)
            listener_.status(MediaNotices::connectionNotice(
                MediaNotices::CONNECT_REJECTED, kError, QStringLiteral("the server refused the connection")));
    } else if (listener_.status) {
        listener_.status(MediaNotices::connectionNotice(MediaNotices::CONNECT_FAILED, kError, why));
    }
}

void RtmpSession::send(const RtmpMessage& m) {
    if (!socket_) return;
    const QByteArray bytes = writer_.write(m);
    socket_->write(bytes);
    bytesOut_ += bytes.size();
}

void RtmpSession::sendControl(quint8 type, quint32 value) {
    RtmpMessage m;
    m.chunkStreamId = kControlChunkStream;
    m.type = type;
    m.payload = be32(value);
    send(m);
}

// Allowed while connecting too, since the server may ping before it answers the connect command.
void RtmpSession::sendUserControl(quint16 event, const QByteArray& data) {
    if (state_ != State::Connected && state_ != State::Connecting) return;
    RtmpMessage m;
    m.chunkStreamId = kControlChunkStream;
    m.type = RtmpMessage::UserControl;
    char e[2];
    qToBigEndian(event, e);
    m.payload = QByteArray(e, 2) + data;
    send(m);
}

// Only a call with a reply handler takes a transaction number, counting up from 2; the others send
// 0, for which no answer is expected. When not connected, the handler gets false at once, before
// call() returns. The args must begin with the command object, as nothing is inserted for it here.
void RtmpSession::call(const QString& command, const QVariantList& args, Reply reply) {
    if (state_ != State::Connected) {
        if (reply) reply(false, {});
        return;
    }
    const double txn = reply ? nextTransaction_++ : 0.0;
    if (reply) replies_.emplace(txn, std::move(reply));
    RtmpMessage m;
    m.chunkStreamId = kCommandChunkStream;
    m.type = RtmpMessage::CommandAmf0;
    m.payload = Amf0::encode(QVariantList{command, txn} + args);
    send(m);
}

void RtmpSession::streamCommand(quint32 streamId, const QString& command, const QVariantList& args) {
    if (state_ != State::Connected) return;
    RtmpMessage m;
    m.chunkStreamId = kStreamCommandChunkStream;
    m.type = RtmpMessage::CommandAmf0;
    m.streamId = streamId;
    m.payload = Amf0::encode(QVariantList{command, 0.0, QVariant()} + args);
    send(m);
}

void RtmpSession::sendMedia(quint8 type, quint32 streamId, quint32 timestamp, const QByteArray& payload) {
    if (state_ != State::Connected) return;
    RtmpMessage m;
    m.chunkStreamId = type == RtmpMessage::Video ? kVideoChunkStream : kAudioChunkStream;
    m.type = type;
    m.streamId = streamId;
    m.timestamp = timestamp;
    m.payload = payload;
    send(m);
}

void RtmpSession::sendData(quint32 streamId, const QByteArray& amf0) {
    if (state_ != State::Connected) return;
    RtmpMessage m;
    m.chunkStreamId = kDataChunkStream;
    m.type = RtmpMessage::DataAmf0;
    m.streamId = streamId;
    m.payload = amf0;
    send(m);
}

// Counts from the last acknowledgement: with a window of 2500000, a total of 2500100 bytes sends
// one, and the next is due at 5000100. A window of 0 turns this off. The value sent is the running
// total cut to 32 bits, so it wraps after 4 GiB.
void RtmpSession::maybeAcknowledge() {
    if (windowAck_ == 0 || bytesIn_ - lastAck_ < qint64(windowAck_)) return;
    lastAck_ = bytesIn_;
    sendControl(RtmpMessage::Acknowledgement, quint32(bytesIn_ & 0xffffffff));
}

void RtmpSession::handle(const RtmpMessage& m) {
    if (state_ == State::Closed) return;
    const auto u32 = [&m] {
        // A payload under four bytes reads as 0 instead of being read past its end.
        return m.payload.size() >= 4 ? qFromBigEndian<quint32>(m.payload.constData()) : 0u;
    };
    switch (m.type) {
    case RtmpMessage::SetChunkSize:
        return; // the reader applied it already
    case RtmpMessage::Abort:
        reader_.abort(u32());
        return;
    case RtmpMessage::Acknowledgement:
        return;
    case RtmpMessage::WindowAckSize:
        windowAck_ = u32();
        return;
    case RtmpMessage::SetPeerBandwidth:
        if (u32() != sentWindow_) {
            sentWindow_ = u32();
            sendControl(RtmpMessage::WindowAckSize, sentWindow_);
        }
        return;
    case RtmpMessage::UserControl:
        handleUserControl(m);
        return;
    case RtmpMessage::Audio:
    case RtmpMessage::Video:
        if (listener_.media) listener_.media(m);
        return;
    case RtmpMessage::Aggregate:
        handleAggregate(m);
        return;
    case RtmpMessage::CommandAmf0:
    case RtmpMessage::CommandAmf3:
    case RtmpMessage::DataAmf0:
    case RtmpMessage::DataAmf3: {
        // The AMF3 forms start with one format byte and carry AMF0 values here.
        const bool amf3 = m.type == RtmpMessage::CommandAmf3 || m.type == RtmpMessage::DataAmf3;
        const auto values = Amf0::decodeAll(amf3 ? m.payload.mid(1) : m.payload);
        if (!values || values->isEmpty()) return; // a message we cannot read is skipped, not fatal
        if (m.type == RtmpMessage::CommandAmf0 || m.type == RtmpMessage::CommandAmf3)
            handleCommand(m, *values);
        else
            handleData(m, *values);
        return;
    }
    default:
        return;
    }
}

void RtmpSession::handleUserControl(const RtmpMessage& m) {
    if (m.payload.size() < 2) return;
    const quint16 event = qFromBigEndian<quint16>(m.payload.constData());
    const QByteArray data = m.payload.mid(2);
    if (event == RtmpMessage::PingRequest) {
        sendUserControl(RtmpMessage::PingResponse, data.left(4));
        return;
    }
    if (data.size() >= 4 && listener_.streamEvent)
        listener_.streamEvent(qFromBigEndian<quint32>(data.constData()), event);
}

void RtmpSession::handleAggregate(const RtmpMessage& m) {
    // A run of FLV tags: type, size, time stamp, stream id, body, back pointer.
    const QByteArray& p = m.payload;
    qsizetype pos = 0;
    qint64 base = -1;
    QPointer<RtmpSession> self(this);
    while (pos + 11 <= p.size()) {
        const auto* h = reinterpret_cast<const uchar*>(p.constData() + pos);
        const quint32 size = (quint32(h[1]) << 16) | (quint32(h[2]) << 8) | h[3];
        // The time stamp keeps its top byte last: bytes 4 to 6 are the low 24 bits, byte 7 the
        // high 8.
        const quint32 ts = (quint32(h[7]) << 24) | (quint32(h[4]) << 16) | (quint32(h[5]) << 8) | h[6];
        // A tag cut short ends the run; those before it have already been handled.
        if (pos + 11 + qsizetype(size) > p.size()) return;
        if (base < 0) base = ts;
        RtmpMessage sub;
        sub.chunkStreamId = m.chunkStreamId;
        sub.type = h[0];
        sub.streamId = m.streamId;
        // Tag times count only relative to the first tag: a message at 1000 with tags at 500 and
        // 540 gives 1000 and 1040.
        sub.timestamp = quint32(m.timestamp + (qint64(ts) - base));
        sub.payload = p.mid(pos + 11, size);
        pos += 11 + size + 4;
        // Only media and AMF0 data are passed on, so an aggregate inside an aggregate cannot
        // recurse.
        if (sub.type == RtmpMessage::Audio || sub.type == RtmpMessage::Video ||
            sub.type == RtmpMessage::DataAmf0)
            handle(sub);
        if (!self || state_ == State::Closed) return;
    }
}

void RtmpSession::handleCommand(const RtmpMessage& m, const QVariantList& values) {
    const QString name = values.at(0).toString();
    const double txn = values.value(1).toDouble();
    const QVariantList rest = values.mid(2); // command object, then the arguments

    if (name == QLatin1String("_result") || name == QLatin1String("_error")) {
        const bool ok = name == QLatin1String("_result");
        // Only the first answer to connect counts; once the state has moved on, transaction 1
        // falls through to replies_, where nothing is filed under it.
        if (txn == 1.0 && state_ == State::Connecting) {
            const QVariantMap info = rest.value(1).toMap();
            ConnectionNotice notice = MediaNotices::connectionNotice(info);
            if (ok && notice.kind == ConnectionStatus::Succeeded) {
                stopTimer();
                state_ = State::Connected;
                if (listener_.status) listener_.status(notice);
                return;
            }
            // Without a code the notice is made from the verdict: _result gives a failed one,
            // _error a rejected one. The server's own fields are then laid over it.
            if (notice.code.isEmpty()) {
                notice = MediaNotices::connectionNotice(ok ? MediaNotices::CONNECT_FAILED
                                                           : MediaNotices::CONNECT_REJECTED,
                                                        kError, notice.description);
                notice.info.insert(info);
            }
            failConnect(notice);
            return;
        }
        // The handler is removed before it runs, so a repeated answer finds nothing and the
        // handler is free to make new calls.
        if (Reply reply = replies_.take(txn)) reply(ok, rest);
        return;
    }
    if (name == QLatin1String("onStatus")) {
        const QVariantMap info = rest.value(1).toMap();
        if (m.streamId == 0) {
            if (state_ == State::Connected && listener_.status)
                listener_.status(MediaNotices::connectionNotice(info));
        } else if (listener_.streamStatus) {
            listener_.streamStatus(m.streamId, info);
        }
        return;
    }
    // Answered here so that the server's check can finish, and still passed to the listener below.
    if (name == QLatin1String("onBWCheck") && txn != 0) {
        RtmpMessage r;
        r.chunkStreamId = kCommandChunkStream;
        r.type = RtmpMessage::CommandAmf0;
        r.payload = Amf0::encode({QStringLiteral("_result"), txn, QVariant(), 0.0});
        send(r);
    }
    if (state_ == State::Connected && listener_.call) listener_.call(name, rest.mid(1));
}

void RtmpSession::handleData(const RtmpMessage& m, const QVariantList& values) {
    QString name = values.at(0).toString();
    QVariantList args = values.mid(1);
    // The real name is one place further in: "@setDataFrame", "onMetaData", {...} reaches the
    // listener as "onMetaData" with {...} alone.
    if (name == QLatin1String("@setDataFrame") && !args.isEmpty()) {
        name = args.takeFirst().toString();
    }
    if (listener_.streamData) listener_.streamData(m.streamId, name, args);
}

} // namespace vexa::platform::media
