#pragma once

#include "framework/ViewFace.h"
#include "lib/model/vo/MessageVO.h"

namespace vexa::platform {
class ITimerService;
}

namespace vexa::app {

// What the ticker's mediator may do to the notice strip.
class IMarqueeView : public virtual fw::ViewFace {
public:
    // The clock by which the strip counts its frames.
    virtual void setTimers(platform::ITimerService* timers) = 0;
    virtual void setData(const lib::MessageVO& vo) = 0;
    virtual void updataUserNum(int count) = 0;
    // The words before the head count, in the class language.
    virtual void setCountText(const QString& text) = 0;
    // The bell exists once the asset library has loaded; a notice lets it ring.
    virtual void createBell() = 0;
    virtual void playBell() = 0;
};

} // namespace vexa::app
