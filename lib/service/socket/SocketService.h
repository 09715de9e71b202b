#pragma once

#include "framework/Injector.h"
#include "lib/service/socket/ISocketService.h"

#include <QAbstractSocket>
#include <deque>
#include <memory>

class QTcpSocket;

namespace vexa::platform {
class ITimerService;
}

namespace vexa::lib {

class SCPacker;

// The one TCP connection to the classroom server, its send queue and its reconnection counters.
// Changes are raised as SocketEvent; incoming bytes go through the router (SCPacker).
//
// The send queue keeps frames across failed attempts and closes, with these exceptions: a new meeting
// login takes the place of one still waiting and goes to the front (the server reads nothing before
// it), heartbeat requests are not queued while disconnected, the oldest frame is dropped once
// MAX_QUEUED are waiting, and clear() (the exit road) forgets them all.
// A socket is never deleted inside its own notification: it is detached and deleted later, so a
// handler may call disConnect or connect while a chunk is being decoded.
class SocketService final : public fw::Actor, public ISocketService {
public:
    void resolve() override;
    SocketService() = default;
    ~SocketService() override;
    SocketService(const SocketService&) = delete;
    SocketService& operator=(const SocketService&) = delete;

    void connect(const QString& host, int port) override;
    void disConnect() override;
    bool connected() const override;
    void callRemote(const QByteArray& frame) override;
    QByteArray encode(const PackCmdInVO& record) override;

    int conect_times() const override { return conect_times_; }
    void setConect_times(int value) override { conect_times_ = value; }
    int conect_max_times() const override { return conect_max_times_; }
    void setConect_max_times(int value) override { conect_max_times_ = value; }

    void scheduleAttempt(int delayMs, std::function<void()> attempt) override;
    bool attemptPending() const override { return attemptTimer_ != 0; }
    void awaitLogin(int timeoutMs) override;
    void loginAnswered(int stableMs) override;
    bool awaitingLogin() const { return loginTimer_ != 0; }

    void clear() override;
    int queuedCount() const { return int(_request_queue.size()); }

    // A long outage must not grow the queue without limit.
    static constexpr int MAX_QUEUED = 256;

private:
    SCPacker* packer_ = nullptr;
    void onConnected();
    void onData();
    void onClosed();
    void onError(QAbstractSocket::SocketError error);
    // Detaches the socket's notifications, closes it and forgets it (deleted on the next loop turn).
    void releaseSocket();
    void write(const QByteArray& frame);
    void raiseEnd(const QString& type);
    void cancelAttempt();
    void cancelTimer(int& id);
    void cancelLinkTimers();
    void onLoginTimeout();

    QTcpSocket* socket_ = nullptr;
    std::deque<QByteArray> _request_queue;
    int conect_max_times_ = 3;
    int conect_times_ = 0;
    // Qt reports some losses twice (an error and then the close); one notice per connection is
    // raised, so the reconnection road runs once.
    bool endRaised_ = false;
    int attemptTimer_ = 0;
    int loginTimer_ = 0;
    int stableTimer_ = 0;
    quint64 errorListener_ = 0;
    std::weak_ptr<platform::ITimerService> timers_;
};

} // namespace vexa::lib
