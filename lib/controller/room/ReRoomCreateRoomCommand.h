#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// A new group room: the class is in groups and the main room's files are shared with the new room.
// No reset, no setup, no change to the streams.
class ReRoomCreateRoomCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
