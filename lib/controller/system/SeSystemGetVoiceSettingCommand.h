#pragma once

#include "lib/controller/user/SePacketCommand.h"

namespace vexa::lib {

// Asks the server for a user's voice setting (system command 13).
class SeSystemGetVoiceSettingCommand final : public SePacketCommand {
public:
    void execute() override;
};

} // namespace vexa::lib
