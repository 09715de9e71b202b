#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// Settles the audio of every participant of the own room at once: who may speak and speaks is
// heard (the own user published), everyone else closed.
class InitUsersAudioCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
