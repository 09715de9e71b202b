#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// The countdown's state from the server, passed on to the countdown view.
class ReSystemCountDownCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
