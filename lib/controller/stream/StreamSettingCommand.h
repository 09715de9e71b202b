#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// "ns.settingChange": a live change of one property of a registered stream.
class StreamSettingCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
