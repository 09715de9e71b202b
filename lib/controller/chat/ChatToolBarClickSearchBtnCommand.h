#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// The only-teacher toggle: refills the chat list with the room host's messages, or with all.
class ChatToolBarClickSearchBtnCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
