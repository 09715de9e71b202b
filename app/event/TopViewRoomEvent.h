#pragma once

#include "framework/Event.h"

namespace vexa::app {

// The room chosen in the top bar's drop-down, on the bar's own bus.
class TopViewRoomEvent final : public fw::Event {
public:
    TopViewRoomEvent(QString type, int roomId)
        : Event(std::move(type))
        , roomId(roomId) {}
    std::unique_ptr<fw::Event> clone() const override { return std::make_unique<TopViewRoomEvent>(*this); }

    int roomId = 0;
};

} // namespace vexa::app
