#pragma once

#include "app/view/IMarqueeView.h"
#include "framework/Mediator.h"

#include <memory>

namespace vexa::platform {
class ITimerService;
}

namespace vexa::app {

class MarqueeSpMediator : public fw::MediatorOf<IMarqueeView> {
public:
    // The language text before the head count.
    static constexpr int HEAD_COUNT_TEXT = 538;

    void onRegister() override;

private:
    void resolve() override;

    std::shared_ptr<platform::ITimerService> timers_;
};

} // namespace vexa::app
