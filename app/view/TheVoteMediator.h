#pragma once

#include "app/view/ITheVote.h"
#include "framework/Mediator.h"

#include <functional>
#include <memory>

namespace vexa::lib {
class IUserModel;
}
namespace vexa::platform {
class ITimerService;
}

namespace vexa::app {

// Made by hand by the room screen when it opens the pop-up; removes itself when the pop-up closes,
// so results that arrive after the close are not shown.
class TheVoteMediator : public fw::MediatorOf<ITheVote> {
public:
    void onRegister() override;
    // Runs when the pop-up is closed (the footer after the results); the room screen's helper.
    std::function<void()> onClose;

private:
    void resolve() override;

    bool resultsShown_ = false;
    std::shared_ptr<lib::IUserModel> users_;
    std::shared_ptr<platform::ITimerService> timers_;
};

} // namespace vexa::app
