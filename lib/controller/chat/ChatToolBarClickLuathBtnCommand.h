#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// The grin button: an ordinary message holding the grin.
class ChatToolBarClickLuathBtnCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
