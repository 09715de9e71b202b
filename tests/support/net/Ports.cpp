/*
 * Gives tests two kinds of loopback port: one that is kept bound without listening, and one that
 * is probed with a short-lived listener and then released for another process to bind.
 */
#include "support/net/Ports.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTcpServer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vexa::test {

ClosedPort::ClosedPort() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) qFatal("ClosedPort: no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The address still has port 0, so the kernel picks a free one and getsockname reads it back.
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        qFatal("ClosedPort: cannot bind the loopback");
    port_ = ntohs(address.sin_port);
}

ClosedPort::~ClosedPort() {
    if (fd_ >= 0) ::close(fd_);
}

namespace {

// The first port the kernel hands out on its own; 32768 is Linux's default.
int ephemeralLow() {
    QFile range(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
    if (range.open(QIODevice::ReadOnly)) {
        bool ok = false;
        // A tab parts the two numbers; simplified() makes it a space, so "32768 60999" yields
        // 32768.
        const int low = QString::fromLatin1(range.readAll()).simplified().section(u' ', 0, 0).toInt(&ok);
        if (ok && low > 2048) return low;
    }
    return 32768;
}

} // namespace

quint16 portForAServerProcess() {
    const int high = ephemeralLow();
    // With 32768 the picks run from 20768 to 32767, as bounded() leaves out its upper end.
    const int low = qMax(1024, high - 12000);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto port = static_cast<quint16>(QRandomGenerator::global()->bounded(low, high));
        QTcpServer probe;
        // Returning destroys the probe, which frees the port for the caller's process.
        if (probe.listen(QHostAddress::LocalHost, port)) return port;
    }
    qFatal("portForAServerProcess: no free port below the ephemeral range");
    return 0;
}

} // namespace vexa::test
