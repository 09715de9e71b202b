#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// Asks for the list of every room.
class GetMeetingRooms : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
