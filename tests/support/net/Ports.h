#pragma once

#include <QtGlobal>

namespace vexa::test {

// A loopback TCP port that refuses every connection for as long as this lives: the socket is bound
// but never listens, so no other process can take the port in the meantime (a port read from a
// closed listener can be handed to somebody else's server before the test connects to it).
class ClosedPort {
public:
    ClosedPort();
    ~ClosedPort();
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;

    quint16 port() const { return port_; }

private:
    int fd_ = -1;
    quint16 port_ = 0;
};

// A loopback port for a server process that binds it itself. Taken at random below the kernel's
// ephemeral range, so no port-0 listener and no outgoing connection on this machine can hold it;
// only another such pick can, which the caller sees as a failed bind and answers with a new pick.
quint16 portForAServerProcess();

} // namespace vexa::test
