#pragma once

#include "app/view/chat/IChatOutputView.h"
#include "framework/Mediator.h"

#include <memory>

namespace vexa::lib {
class IChatModel;
}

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
    // One new message: its rows go to the list.
    void receive(const lib::ChatVOPtr& chat);
    // The rows one message makes, time row first, in order.
    void jionOneChat(const lib::ChatVOPtr& chat, IChatOutputView::Rows& rows);
    void refill(const QList<lib::ChatVOPtr>& chats);
    // A message to the assistant as its row shows it: the thanks in place of its content.
    lib::ChatVOPtr thanked(const lib::ChatVOPtr& chat);

    double _lastTime = 0;
    std::shared_ptr<Mobile> mobile_;
    std::shared_ptr<lib::IChatModel> chats_;
};

} // namespace vexa::app
