#pragma once

#include "app/view/chat/IChatOutputView.h"
#include "framework/Mediator.h"

namespace vexa::app {

// Routes messages to the chat list's rows, with a time row before a message a minute or more after
// the last one, and refills the list for the only-teacher filter.
class ChatOutputViewMediator : public fw::MediatorOf<IChatOutputView> {
public:
    void onRegister() override;
    double lastTime() const { return _lastTime; }

private:
    void jionOneChat(const lib::ChatVOPtr& chat);

    double _lastTime = 0;
};

} // namespace vexa::app
