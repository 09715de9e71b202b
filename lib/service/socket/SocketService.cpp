/*
 * Runs one TCP connection at a time: it sends or queues frames, feeds received bytes to the packer
 * and reports changes as SocketEvent. Each connect starts afresh with a new socket, an empty
 * receive buffer and a cleared end flag, while the queue and the attempt count carry over.
 * Handlers may call back into the service during any notice, so state is settled before
 * dispatching and socket_ is compared with a saved pointer afterwards. Reconnecting is left to
 * listeners, who use scheduleAttempt.
 */
#include "lib/service/socket/SocketService.h"
#include "framework/EventDispatcher.h"
#include "lib/service/parse/PackModuleType.h"
#include "lib/service/parse/PackProtocolType.h"
#include "lib/service/parse/SCPacker.h"
#include "lib/service/parse/meeting/PackMeetingType.h"
#include "lib/service/socket/PackErrorMessageEvent.h"
#include "lib/service/socket/SocketEvent.h"
#include "lib/utils/Logger.h"
#include "platform/ITimerService.h"

#include <QTcpSocket>
#include <QtEndian>

namespace vexa::lib {

namespace {

// Reads a big-endian field of an encoded frame, or gives -1 when the frame is too short. A 9-byte
// frame has a module at offset 6 but yields -1 for the command at offset 8, so it is not taken for
// a login.
int headerInt16(const QByteArray& frame, int at) {
    return frame.size() >= at + 2 ? int(qFromBigEndian<qint16>(frame.constData() + at)) : -1;
}

bool isMeetingLogin(const QByteArray& frame) {
    return headerInt16(frame, 6) == PackModuleType::MEETING &&
           headerInt16(frame, 8) == PackMeetingType::USER_CONNECT;
}

bool isHeartbeatRequest(const QByteArray& frame) {
    return frame.size() > 5 && frame.at(5) == char(PackProtocolType::HEART_REQUEST);
}

} // namespace

// Must run before connect, encode or incoming data, which use packer_ without a null test. The
// timer service is held weakly, so each use locks it first.
void SocketService::resolve() {
    packer_ = inject<SCPacker>().get();
    timers_ = inject<platform::ITimerService>();
}

SocketService::~SocketService() {
    cancelAttempt();
    cancelLinkTimers();
    if (errorListener_ && hasContext()) bus().removeEventListener(errorListener_);
    if (!socket_) return;
    QObject::disconnect(socket_, nullptr, nullptr, nullptr);
    socket_->abort();
    delete socket_;
}

void SocketService::connect(const QString& host, int port) {
    Logger::log(QStringLiteral("[SocketService] connect ") + host + QStringLiteral(" : ") +
                QString::number(port));
    releaseSocket();
    cancelLinkTimers();
    // Drops a partial frame left by the previous connection; the first bytes of the new one would
    // otherwise be appended to it.
    packer_->resetBuffer();
    endRaised_ = false;
    auto* s = new QTcpSocket();
    QObject::connect(s, &QTcpSocket::connected, s, [this] { onConnected(); });
    QObject::connect(s, &QTcpSocket::readyRead, s, [this] { onData(); });
    QObject::connect(s, &QTcpSocket::disconnected, s, [this] { onClosed(); });
    QObject::connect(s, &QTcpSocket::errorOccurred, s,
                     [this](QAbstractSocket::SocketError e) { onError(e); });
    // Stored before connecting starts, because the handlers above work on socket_.
    socket_ = s;
    s->connectToHost(host, quint16(port));
}

void SocketService::disConnect() {
    Logger::log(QStringLiteral("[SocketService] disConnect "));
    cancelAttempt();
    cancelLinkTimers();
    releaseSocket();
}

void SocketService::releaseSocket() {
    if (!socket_) return;
    QTcpSocket* s = std::exchange(socket_, nullptr);
    // Detached before abort, which emits disconnected on an open socket: the service's own release
    // would otherwise be reported as a CLOSE and start a reconnect.
    QObject::disconnect(s, nullptr, nullptr, nullptr);
    s->abort();
    s->deleteLater();
}

bool SocketService::connected() const {
    return socket_ && socket_->state() == QAbstractSocket::ConnectedState;
}

void SocketService::callRemote(const QByteArray& frame) {
    if (frame.isEmpty()) return; // a request its codec refused
    if (connected()) {
        write(frame);
        return;
    }
    if (isHeartbeatRequest(frame)) return; // stale by the time a connection stands
    if (isMeetingLogin(frame)) {
        std::erase_if(_request_queue, isMeetingLogin);
        _request_queue.push_front(frame);
    } else {
        _request_queue.push_back(frame);
    }
    while (int(_request_queue.size()) > MAX_QUEUED) {
        // The oldest frame that is not the login waiting at the front.
        auto oldest = _request_queue.begin();
        // Stepping past the login is valid because the queue holds more than MAX_QUEUED frames and
        // at most one login. With a login and 256 others waiting, the second entry goes and 256
        // remain.
        if (isMeetingLogin(*oldest)) ++oldest;
        Logger::log(QStringLiteral("[SocketService] send queue full, dropped the oldest frame %1/%2")
                        .arg(headerInt16(*oldest, 6))
                        .arg(headerInt16(*oldest, 8)));
        _request_queue.erase(oldest);
    }
}

void SocketService::scheduleAttempt(int delayMs, std::function<void()> attempt) {
    cancelAttempt();
    auto timers = timers_.lock();
    if (!timers) return;
    attemptTimer_ = timers->setTimeout(delayMs, [this, attempt = std::move(attempt)] {
        // Zeroed before the call, since the attempt may schedule the next one; clearing it
        // afterwards would lose the new timer's id.
        attemptTimer_ = 0;
        attempt();
    });
}

void SocketService::cancelAttempt() {
    cancelTimer(attemptTimer_);
}

// An id of 0 means no timer. The id is zeroed through the reference even when the timer service is
// gone, so attemptPending and awaitingLogin stay correct.
void SocketService::cancelTimer(int& id) {
    if (!id) return;
    if (auto timers = timers_.lock()) timers->clear(id);
    id = 0;
}

// These two timers belong to one connection and end with it. The attempt timer is left alone
// because it waits for the next connection.
void SocketService::cancelLinkTimers() {
    cancelTimer(loginTimer_);
    cancelTimer(stableTimer_);
}

void SocketService::awaitLogin(int timeoutMs) {
    if (!errorListener_) {
        // A refused login is an answer too: its alert, not a reconnect, follows.
        errorListener_ = bus().addEventListener(PackErrorMessageEvent::PACK_ERROR_MESSAGE,
                                                [this](const fw::Event&) { cancelTimer(loginTimer_); });
    }
    cancelTimer(loginTimer_);
    auto timers = timers_.lock();
    if (!timers) return;
    loginTimer_ = timers->setTimeout(qMax(0, timeoutMs), [this] {
        loginTimer_ = 0;
        onLoginTimeout();
    });
}

void SocketService::loginAnswered(int stableMs) {
    cancelTimer(loginTimer_);
    cancelTimer(stableTimer_);
    auto timers = timers_.lock();
    if (!timers) return;
    stableTimer_ = timers->setTimeout(qMax(0, stableMs), [this] {
        stableTimer_ = 0;
        // A connection lost before stableMs cancels this timer, so the count survives: a server
        // that accepts, answers and cuts each time still uses up the attempts.
        if (connected()) conect_times_ = 0;
    });
}

void SocketService::onLoginTimeout() {
    if (endRaised_) return; // the connection already ended and took the reconnect road
    Logger::log(QStringLiteral("[SocketService] the meeting login was not answered in time"));
    // Released before the notice: a handler may call connect at once, and releasing afterwards
    // would close its new socket.
    releaseSocket();
    raiseEnd(SocketEvent::ERROR);
}

QByteArray SocketService::encode(const PackCmdInVO& record) {
    return packer_->pack(record);
}

void SocketService::clear() {
    _request_queue.clear();
    cancelAttempt();
    cancelLinkTimers();
}

void SocketService::write(const QByteArray& frame) {
    socket_->write(frame);
    socket_->flush();
}

void SocketService::raiseEnd(const QString& type) {
    if (endRaised_) return;
    // Set before dispatching, because a handler that reconnects resets it to false; setting it
    // afterwards would silence the end of the new connection.
    endRaised_ = true;
    dispatch(SocketEvent(type));
}

void SocketService::onConnected() {
    QTcpSocket* s = socket_;
    // The frames are small requests that wait for their answer: Nagle's algorithm would hold each one
    // back until the server's delayed acknowledgement of the previous one (about 40 ms a request).
    s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    dispatch(SocketEvent(SocketEvent::SUCCESS));
    // Both conditions are tested again for each frame, since a write can end the connection.
    // Frames not yet taken then stay queued for the next one.
    while (!_request_queue.empty() && socket_ == s && connected()) {
        const QByteArray frame = std::move(_request_queue.front());
        _request_queue.pop_front();
        write(frame);
    }
}

void SocketService::onData() {
    QTcpSocket* s = socket_;
    dispatch(SocketEvent(SocketEvent::SOCKET_DATA));
    if (socket_ != s) return; // a handler opened another connection: these bytes are stale
    const QByteArray bytes = s->readAll();
    const auto result = packer_->unpack(bytes);
    // Handlers run during unpack and may have dropped or replaced the socket. The result then
    // concerns the old connection and must not end the new one.
    if (result == ScPackUtils::Result::Corrupt && socket_ == s) {
        Logger::error(QStringLiteral("SocketService"),
                      QStringLiteral("[SocketService] corrupt frame header, closed"));
        releaseSocket();
        cancelLinkTimers();
        raiseEnd(SocketEvent::ERROR);
    }
}

// The closed socket stays in socket_ until the next release, but connected() is false, so new
// frames are queued. After an earlier error, raiseEnd suppresses this notice.
void SocketService::onClosed() {
    Logger::log(QStringLiteral("[SocketService] onClose"));
    cancelLinkTimers();
    raiseEnd(SocketEvent::CLOSE);
}

void SocketService::onError(QAbstractSocket::SocketError error) {
    // The server closing the connection is a close, reported by the disconnected notice.
    if (error == QAbstractSocket::RemoteHostClosedError) return;
    Logger::log(QStringLiteral("[SocketService] onIOError"));
    cancelLinkTimers();
    raiseEnd(SocketEvent::ERROR);
}

} // namespace vexa::lib
