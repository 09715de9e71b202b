#pragma once

#include "lib/service/parse/PackCmdInVO.h"

#include <QByteArray>
#include <QString>

namespace vexa::lib {

// The classroom socket. Outcomes arrive as SocketEvent notices on the bus.
class ISocketService {
public:
    virtual ~ISocketService() = default;

    // Opens a new TCP connection (releasing any held one); SUCCESS or ERROR follows.
    virtual void connect(const QString& host, int port) = 0;
    // Closes and drops the connection without a notice.
    virtual void disConnect() = 0;
    // True while a connection is open.
    virtual bool connected() const = 0;
    // Writes and flushes the frame when connected; otherwise queues it, and the queue is written in
    // order right after the next successful connect. An empty frame (a refused request) is ignored.
    virtual void callRemote(const QByteArray& frame) = 0;
    // The frame of a packet record; callers pass it to callRemote.
    virtual QByteArray encode(const PackCmdInVO& record) = 0;

    // Reconnect attempts so far; reset to 0 by every successful connect.
    virtual int conect_times() const = 0;
    virtual void setConect_times(int times) = 0;
    // Reconnect limit, 3.
    virtual int conect_max_times() const = 0;
    virtual void setConect_max_times(int times) = 0;

    // Forgets every queued frame; the exit road calls it so a finished session's requests never
    // reach the next one.
    virtual void clear() = 0;
};

} // namespace vexa::lib
