#pragma once

#include "framework/Event.h"

#include <QString>

namespace vexa::lib {

// Request to give a room another host (room command 5).
class PackRoomToServerChangeHostEvent final : public fw::Event {
public:
    static inline const QString CHANGE_HOST =
        QStringLiteral("com.talvor.events.packer.room.PackRoomChangeHostEvent.changeHost");

    explicit PackRoomToServerChangeHostEvent(QString type)
        : Event(std::move(type)) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<PackRoomToServerChangeHostEvent>(*this);
    }

    int hostId = 0;
    int roomId = 0;
};

} // namespace vexa::lib
