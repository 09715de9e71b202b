#pragma once

#include "app/view/chat/IChatInputView.h"
#include "framework/Mediator.h"

#include <memory>

namespace vexa::lib {
class IUserModel;
}
namespace vexa::platform {
class ISwipeGestures;
class ITimerService;
} // namespace vexa::platform

namespace vexa::app {

// Sends the chat bar's text, relays its buttons, settles which buttons may be used, and hands the
// bar its smiley table.
class ChatInputViewMediator : public fw::MediatorOf<IChatInputView> {
public:
    static constexpr int TIP_MS = 3000;
    // Above the room screen's own swipe handling, which takes every swipe it hears.
    static constexpr int SMILE_SWIPE_PRIORITY = 1;

    void onRegister() override;
    void onRemove() override;

    // A typed text (smileys as codes) as the message's HTML: links as underlined link runs of the
    // input's size, every other piece as a text run of size 12; ampersand, less-than and greater-
    // than as character references.
    static QString toMessageHtml(const QString& text);
    bool tipArmed() const { return tipTimer_ != 0; }

private:
    void resolve() override;
    void send(bool fromButton);
    void filterClicked(bool on);
    void stopTip();

    std::shared_ptr<platform::ITimerService> timers_;
    std::shared_ptr<lib::IUserModel> users_;
    std::shared_ptr<platform::ISwipeGestures> swipes_;
    int tipTimer_ = 0;
    int swipeListener_ = 0;
};

} // namespace vexa::app
