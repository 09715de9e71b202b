#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace vexa::lib {

class PackCmdInVO;

// The one classroom socket. Frames written before the connection stands are queued and go out in
// order right after the next successful connect, a meeting login first.
class ISocketService {
public:
    virtual ~ISocketService() = default;

    virtual void connect(const QString& host, int port) = 0;
    // Closes and drops the connection without a notice.
    virtual void disConnect() = 0;
    virtual bool connected() const = 0;
    virtual void callRemote(const QByteArray& frame) = 0;
    virtual QByteArray encode(const PackCmdInVO& packet) = 0;

    // Reconnect attempts since the last answered meeting login (a server that accepts and closes at
    // once must not be retried for ever, so a bare connect does not reset it).
    virtual int conect_times() const = 0;
    virtual void setConect_times(int value) = 0;
    virtual int conect_max_times() const = 0;
    virtual void setConect_max_times(int value) = 0;

    // Runs `attempt` once after delayMs, in place of an attempt still waiting. Closing the socket or
    // clearing the queue drops a waiting attempt.
    virtual void scheduleAttempt(int delayMs, std::function<void()> attempt) = 0;
    virtual bool attemptPending() const = 0;

    // Forgets every queued frame and a waiting attempt; the exit road calls it so that a finished
    // session's requests never reach the next one.
    virtual void clear() = 0;
};

} // namespace vexa::lib
