#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// Whether the top bar's room chooser may be used.
class SettingChangeRoomCommand : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
