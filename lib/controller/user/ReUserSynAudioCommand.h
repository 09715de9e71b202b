#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// A participant's speaking state (user command 9): his audio is opened or closed to match.
class ReUserSynAudioCommand : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
