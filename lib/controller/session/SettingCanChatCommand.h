#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// The chat input and its chat type, from the meeting's chat switch and the own chat right.
class SettingCanChatCommand : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
