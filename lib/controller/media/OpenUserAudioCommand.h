#pragma once

#include "lib/controller/media/UserAudioCommand.h"

namespace vexa::lib {

// Publishes the own microphone or plays another participant's audio on "audioFMS".
class OpenUserAudioCommand final : public UserAudioCommand {
public:
    void execute() override;
};

} // namespace vexa::lib
