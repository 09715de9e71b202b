#pragma once

#include "lib/controller/user/SePacketCommand.h"

namespace vexa::lib {

// Sends the own voice setting (system command 14) to the server alone.
class SeSystemSetVoiceSettingCommand final : public SePacketCommand {
public:
    void execute() override;
};

} // namespace vexa::lib
