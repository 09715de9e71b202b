#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// The flower button: an ordinary message holding the rose.
class ChatToolBarClickRostBtnCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
