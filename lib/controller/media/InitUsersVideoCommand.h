#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// Opens the video of the own room's video users: all of them in video teaching, else the selected
// one.
class InitUsersVideoCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
