#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// A group room was deleted: resets the room when it was the own one, takes the main room's focus,
// the files and the users, and sets up the main room when the own participant is now in it.
class ReRoomDeleteRoomCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
