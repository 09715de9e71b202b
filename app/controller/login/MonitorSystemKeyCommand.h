#pragma once

#include "framework/Command.h"
#include "platform/input/KeyMonitor.h"

#include <memory>

namespace vexa::app {

// Turns the back key into a confirmation that leads to the exit.
class MonitorSystemKeyCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    int listener_ = 0;
    std::shared_ptr<platform::KeyMonitor> keyMonitor_;
};

} // namespace vexa::app
