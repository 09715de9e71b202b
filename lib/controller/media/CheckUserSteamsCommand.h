#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// A participant is now in a room: the main teacher gets the main-teacher settlement, anyone else who
// may speak and speaks is heard. Nothing is closed here.
class CheckUserSteamsCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
