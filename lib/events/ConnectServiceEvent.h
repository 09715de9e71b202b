#pragma once

#include "framework/Event.h"

namespace vexa::lib {

// The request to connect the media servers and then the classroom socket.
class ConnectServiceEvent final : public fw::EventOf<ConnectServiceEvent> {
public:
    static inline const QString CONNECT_SERVICES = QStringLiteral("ConnectServiceEvent.CONNECT_SERVICES");

    explicit ConnectServiceEvent(QString type = CONNECT_SERVICES)
        : EventOf(std::move(type)) {}
};

} // namespace vexa::lib
