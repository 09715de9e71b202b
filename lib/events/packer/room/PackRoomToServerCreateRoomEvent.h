#pragma once

#include "framework/Event.h"

#include <QString>
#include <QVariant>

namespace vexa::lib {

// Request to create one room (room command 13, no body).
class PackRoomToServerCreateRoomEvent final : public fw::Event {
public:
    static inline const QString CREATE_ROOM =
        QStringLiteral("com.talvor.events.packer.room.PackRoomToServerCreateRoomEvent.createRoom");

    explicit PackRoomToServerCreateRoomEvent(QString type, QVariant data = {})
        : Event(std::move(type))
        , data(std::move(data)) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<PackRoomToServerCreateRoomEvent>(*this);
    }

    QVariant data; // not read by the sender
};

} // namespace vexa::lib
