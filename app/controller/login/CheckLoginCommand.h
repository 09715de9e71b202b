#pragma once

#include "framework/Command.h"
#include "platform/Invocation.h"

#include <memory>

namespace vexa::app {

// Waits for the application's invocation: with an argument the session parameters come from it, without one
// the web login page opens.
class CheckLoginCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<platform::Invocation> invocation_;
};

} // namespace vexa::app
