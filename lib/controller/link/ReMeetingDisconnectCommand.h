#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// Another participant's link dropped: his raised hand, his registration and his streams go, the own
// room hears of it on the ticker, and he stops being the main teacher.
class ReMeetingDisconnectCommand final : public fw::Command {
public:
    void execute() override;
};

} // namespace vexa::lib
