#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// Picks the room to join from the class status and sends the own participant there.
class CheckMeetingStatusAndJoinRoom : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
