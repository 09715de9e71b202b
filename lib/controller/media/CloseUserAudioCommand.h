#pragma once

#include "lib/controller/media/UserAudioCommand.h"

namespace vexa::lib {

// Closes a participant's audio stream; the participant need not be registered any more.
class CloseUserAudioCommand final : public UserAudioCommand {
public:
    void execute() override;
};

} // namespace vexa::lib
