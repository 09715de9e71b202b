#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// Asks for the initial data of the room the own participant is now in.
class GetSelfRoomInitData : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
