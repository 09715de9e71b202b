#pragma once

#include "framework/Event.h"

namespace vexa::lib {

// Changes of the classroom connection; no payload besides the type.
class SocketEvent final : public fw::Event {
public:
    static inline const QString SUCCESS =
        QStringLiteral("com.talvor.service.socket.events.SocketEvent.SUCCESS");
    static inline const QString SOCKET_DATA =
        QStringLiteral("com.talvor.service.socket.events.SocketEvent.DATA");
    static inline const QString CLOSE = QStringLiteral("com.talvor.service.socket.events.SocketEvent.CLOSE");
    static inline const QString ERROR = QStringLiteral("com.talvor.service.socket.events.SocketEvent.ERROR");

    explicit SocketEvent(QString type)
        : Event(std::move(type)) {}
    std::unique_ptr<fw::Event> clone() const override { return std::make_unique<SocketEvent>(*this); }
};

} // namespace vexa::lib
