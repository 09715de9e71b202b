#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// The meeting's setting word changed (system command 1): stored as received.
class ReSystemSyncSettingCommand : public fw::Command {
public:
    void execute() override;

protected:
    int oldSetting = 0;
    int setting = 0;
};

} // namespace vexa::lib
