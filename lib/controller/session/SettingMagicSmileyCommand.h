#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// Whether the magic-smiley button may be used.
class SettingMagicSmileyCommand : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
