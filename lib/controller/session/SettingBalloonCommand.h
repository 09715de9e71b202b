#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// The balloons have no control in this client: the switch is read and nothing follows.
class SettingBalloonCommand : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
