#pragma once

#include "framework/Command.h"
#include "platform/ITimerService.h"

#include <memory>

namespace vexa::lib {

// An animation has loaded: it is wrapped in a paged container for the document panel.
class NormalSwfLoadCompleteCommand : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<platform::ITimerService> timerService_;
};

} // namespace vexa::lib
