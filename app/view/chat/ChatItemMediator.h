#pragma once

#include "app/view/chat/IChatItem.h"
#include "framework/Mediator.h"

namespace vexa::app {

// A chat row takes its sender's photo while it is on the screen.
class ChatItemMediator : public fw::MediatorOf<IChatItem> {
public:
    void onRegister() override;
};

} // namespace vexa::app
