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

    // Reconnect attempts since the session last stood (a server that accepts and closes at once, or
    // answers the login and then cuts, must not be retried for ever: neither a bare connect nor an
    // answered login resets it, only a session that has stayed up for a while).
    virtual int conect_times() const = 0;
    virtual void setConect_times(int value) = 0;
    virtual int conect_max_times() const = 0;
    virtual void setConect_max_times(int value) = 0;

    // Runs `attempt` once after delayMs, in place of an attempt still waiting. Closing the socket or
    // clearing the queue drops a waiting attempt.
    virtual void scheduleAttempt(int delayMs, std::function<void()> attempt) = 0;
    virtual bool attemptPending() const = 0;

    // The meeting login just sent must be answered within timeoutMs: otherwise the connection is
    // dropped and counts as a failed attempt (an error notice). Any answer of the server's, an
    // error code included, ends the wait.
    virtual void awaitLogin(int timeoutMs) {}
    // The login was answered: the wait ends, and once this connection has stood for stableMs the
    // attempt count goes back to 0.
    virtual void loginAnswered(int stableMs) {}

    // Forgets every queued frame and a waiting attempt; the exit road calls it so that a finished
    // session's requests never reach the next one.
    virtual void clear() = 0;
};

} // namespace vexa::lib
