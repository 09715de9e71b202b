#pragma once

#include "framework/Event.h"

namespace vexa::lib {

// The request to connect the media servers and then the classroom socket.
class ConnectServiceEvent final : public fw::Event {
public:
    static inline const QString CONNECT_SERVICES = QStringLiteral("ConnectServiceEvent.CONNECT_SERVICES");

    explicit ConnectServiceEvent(QString type = CONNECT_SERVICES)
        : Event(std::move(type)) {}
    std::unique_ptr<fw::Event> clone() const override { return std::make_unique<ConnectServiceEvent>(*this); }
};

} // namespace vexa::lib
