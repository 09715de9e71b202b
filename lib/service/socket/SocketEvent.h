/*
 * Defines the notices that tell listeners when the classroom connection stands, has bytes waiting,
 * or has ended by a close or an error.
 */
#pragma once

#include "framework/Event.h"

namespace vexa::lib {

// Changes of the classroom connection; no payload besides the type.
class SocketEvent final : public fw::EventOf<SocketEvent> {
public:
    // Raised before the queued frames are written, so a handler can send ahead of them.
    static inline const QString SUCCESS =
        QStringLiteral("com.talvor.service.socket.events.SocketEvent.SUCCESS");
    static inline const QString SOCKET_DATA =
        QStringLiteral("com.talvor.service.socket.events.SocketEvent.DATA");
    static inline const QString CLOSE = QStringLiteral("com.talvor.service.socket.events.SocketEvent.CLOSE");
    static inline const QString ERROR = QStringLiteral("com.talvor.service.socket.events.SocketEvent.ERROR");

    explicit SocketEvent(QString type)
        : EventOf(std::move(type)) {}
};

} // namespace vexa::lib
