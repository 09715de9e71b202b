#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// "cam.change": one setting of the default camera, named by a CamSettingConst key.
class CamSettingCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
