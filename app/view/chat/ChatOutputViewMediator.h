#pragma once

#include "app/view/chat/IChatOutputView.h"
#include "framework/Mediator.h"

#include <memory>

namespace vexa::app {

class Mobile;

// Routes messages to the chat list's rows, with a time row before a message a minute or more after
// the last one, refills the list for the only-teacher filter, hands the senders' photos to their rows
// and passes the list's taps on to the screen.
class ChatOutputViewMediator : public fw::MediatorOf<IChatOutputView> {
public:
    void onRegister() override;
    double lastTime() const { return _lastTime; }

private:
    void resolve() override;
    // The rows one message makes, time row first, in order.
    void jionOneChat(const lib::ChatVOPtr& chat, IChatOutputView::Rows& rows);
    void refill(const QList<lib::ChatVOPtr>& chats);

    double _lastTime = 0;
    std::shared_ptr<Mobile> mobile_;
};

} // namespace vexa::app
